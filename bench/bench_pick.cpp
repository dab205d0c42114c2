// Cost of picking a colour on a pointer move: nanoseconds and heap allocations per move,
// for the window's own path (a read from the palette in memory) beside a baseline that
// renders the strip into a fresh picture on every move and reads that.
//
//   build/bench/bench_pick            (no display needed)
#include "Controllers.h"
#include "PaletteSampler.h"
#include "Platform.h"
#include "QtTimer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

using namespace lumiko;

namespace {
// Bumped by the replaced operator new below, from whichever thread allocates, hence atomic. It
// also counts what runs before main, so only the difference between two readings means anything.
std::atomic<long long> g_allocations{0};
}

// Replaces the allocator for the whole program. Memory taken by calling malloc directly bypasses
// it and is not counted.
void *operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {
struct Result {
    double nsPerMove;
    double allocationsPerMove;
};

// Runs a tenth of the moves untimed, then times the full count, with i starting from 0 again. 300
// moves mean 30 warm-up calls first.
template <typename Move> Result measure(int moves, Move &&move)
{
    for (int i = 0; i < moves / 10; ++i) // warm-up
        move(i);
    // Read after the warm-up, so one-time allocations made by the first moves are left out of the
    // average.
    const long long before = g_allocations.load();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < moves; ++i)
        move(i);
    const qint64 ns = clock.nsecsElapsed();
    return {double(ns) / moves, double(g_allocations.load() - before) / moves};
}

// Points along the strip, as a hovering pointer would pass them; made before timing.
std::vector<QPointF> pointsAlong(QSizeF strip)
{
    std::vector<QPointF> points(4096);
    // Steps of 7.31 wrap at width - 1, so x stays from 0.5 to below width - 0.5. At width 320, i =
    // 44 gives 321.64, which wraps to 2.64 and lands at 3.14.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {0.5 + std::fmod(i * 7.31, strip.width() - 1), strip.height() / 2};
    return points;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QImage palette(QStringLiteral(":/qt/qml/Lumiko/gfx/ok/palette.png"));
    if (palette.isNull()) {
        std::fprintf(stderr, "palette picture not found\n");
        return 1;
    }

    ControllerServices services;
    services.createTimer = [](TimerClock clock) { return std::make_unique<QtTimer>(clock); };
    Controllers controllers(std::move(services));
    ScreenLightController &light = controllers.light();

    std::printf("%-12s %-34s %14s %18s\n", "strip", "path", "ns per move", "allocs per move");
    // All three strips have the same proportions, 160 to 17.
    for (const QSizeF strip : {QSizeF(320, 34), QSizeF(1080, 114.75), QSizeF(1440, 153)}) {
        const QString size = QStringLiteral("%1x%2").arg(strip.width()).arg(strip.height());
        const QPointF away(-5, -5);
        // Volatile, so the compiler must keep each store and cannot drop the colour reads as
        // unused.
        volatile QRgb sink = 0;
        const std::vector<QPointF> points = pointsAlong(strip);
        // The mask wraps i over the 4096 points, so move 4096 reads point 0 again; it works
        // because the count is a power of two.
        const auto pointAt = [&points](int i, QSizeF) { return points[std::size_t(i) & 4095]; };

        const Result ours = measure(2'000'000, [&](int i) {
            light.pickAt(pointAt(i, strip), away, strip);
            sink = light.light().fillColor();
        });
        // Built outside the lambda, so its construction is not timed.
        const PaletteSampler sampler(palette);
        const Result readOnly = measure(2'000'000, [&](int i) {
            const QPointF p = pointAt(i, strip);
            sink = *sampler.colorAt(p.x(), p.y(), strip);
        });
        const Result baseline = measure(300, [&](int i) {
            // A fresh picture of the strip's size, the palette drawn stretched into it.
            QImage snapshot(qRound(strip.width()), qRound(strip.height()),
                            QImage::Format_ARGB32_Premultiplied);
            // A new QImage of a given size holds uninitialised pixels, so it is cleared before
            // drawing.
            snapshot.fill(Qt::transparent);
            QPainter painter(&snapshot);
            painter.drawImage(QRectF(QPointF(0, 0), snapshot.size()), palette);
            painter.end();
            const QPointF p = pointAt(i, strip);
            // Truncation keeps the pixel inside the picture: on the 1080 x 114.75 strip, y =
            // 57.375 reads row 57 of 115.
            sink = snapshot.pixel(int(p.x()), int(p.y()));
        });
        std::printf("%-12s %-34s %14.1f %18.2f\n", qPrintable(size),
                    "palette in memory (window path)", ours.nsPerMove, ours.allocationsPerMove);
        std::printf("%-12s %-34s %14.1f %18.2f\n", qPrintable(size),
                    "palette in memory (read alone)", readOnly.nsPerMove,
                    readOnly.allocationsPerMove);
        std::printf("%-12s %-34s %14.1f %18.2f\n", qPrintable(size),
                    "render strip per move (baseline)", baseline.nsPerMove,
                    baseline.allocationsPerMove);
        // Baseline over ours gives the denominator: 50000 ns against 100 ns prints 1/500.
        std::printf("%-12s time ratio ours/baseline: 1/%.0f\n\n", qPrintable(size),
                    baseline.nsPerMove / ours.nsPerMove);
        (void)sink;
    }
    return 0;
}
