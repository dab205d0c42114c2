// Frame cost of the light surface's effects, full screen at 1080 x 1920.
//
// Build:  cmake --build <build dir> --target bench_effects
// Run:    xvfb-run -a -s "-screen 0 1080x1920x24" env LIBGL_ALWAYS_SOFTWARE=1
//             QT_QPA_PLATFORM=xcb ./bench/bench_effects [frames [rounds [name,name...]]]
//         (one command line; defaults: 40 frames, 3 rounds, every effect)
//
// The real window covers a 1080 x 1920 screen. For the plain surface and then for each effect,
// it forces frames one after another as the app's effect timer does (the effect's animated
// parameter moves each frame; the plain surface is asked to redraw), waits for each to reach
// the screen, and times `frames` of them after a warm-up, in `rounds` interleaved rounds. A second
// pass changes the light's colours each frame as well, so the surface under the effect is drawn
// again too (a colour pick while an effect runs). It prints ms per frame and the ratio to the plain
// surface for both. The "(floor)" row is a shader that only reads the picture at a computed
// place: what any effect costs before it does anything.
#include "Controllers.h"
#include "FakePlatform.h"
#include "LightCatalogue.h"
#include "LightEffects.h"
#include "MainWindow.h"
#include "ScreenLightAccess.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

namespace {
constexpr QSize kScreen(1080, 1920);
constexpr int kWarmUp = 8;
// The floor: a shader that reads the picture once at a computed place and does nothing else.
constexpr int kFloor = EffectCount;

// CPU time of this process, all threads (the software renderer's among them), in ms.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Bench {
    MainWindow &main;
    int frames;
    double lastCpuMs = 0; // CPU ms per frame of the last measure()

    // Waits until the window has shown one more frame. False on a timeout.
    bool nextFrame()
    {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
        QObject::connect(
            main.window(), &QQuickWindow::frameSwapped, &loop, [&loop] { loop.exit(0); },
            Qt::QueuedConnection);
        return loop.exec() == 0;
    }

    // Moves the picture on by one step: the effect's animated parameter, or a redraw.
    void step(int effect, int frame, bool recolour)
    {
        {
            ScreenLightAccess access(main.controllers().light());
            if (recolour) {
                const int shade = 96 + frame % 64;
                access.setColours(qRgb(32, shade, 255), qRgb(255, shade, 32),
                                  access.light().fillColor());
            }
            if (effect >= 0) {
                Effect &e = access.effects()[EffectId(effect)];
                const ParameterDescription &p = e.parameter(0);
                const float value =
                    p.min + (p.max - p.min) * (0.1f + 0.8f * float(frame % 40) / 40.f);
                for (int i = 0; i < e.entry().animatedCount; ++i)
                    e.setValue(i, value);
            }
        }
        if (effect < 0)
            main.window()->update();
    }

    QQuickItem *effectItem() const
    {
        return main.window()->findChild<QQuickItem *>(QStringLiteral("LightEffect"));
    }

    // Milliseconds per frame, or a negative number when frames stopped coming. The floor
    // case runs the blinds effect's item with the floor shader in place of its own.
    double measure(int effect, bool recolour)
    {
        const bool floor = effect == kFloor;
        if (floor)
            effect = int(effectId(effects::blinds::description));
        // Off first, so that the effect item takes its own shader again after the floor case.
        ScreenLightAccess(main.controllers().light()).effects() = LightEffects();
        if (effect >= 0) {
            ScreenLightAccess access(main.controllers().light());
            access.effects()[EffectId(effect)].setEnabled(true);
        }
        if (floor) {
            QQuickItem *item = effectItem();
            if (!item)
                return -1;
            item->setProperty("fragmentShader", QUrl(QStringLiteral("qrc:/bench/floor.frag.qsb")));
        }

        for (int f = 0; f < kWarmUp; ++f) {
            step(effect, f, recolour);
            if (!nextFrame())
                return -1;
        }
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = processCpuMs();
        for (int f = 0; f < frames; ++f) {
            step(effect, kWarmUp + f, recolour);
            if (!nextFrame())
                return -1;
        }
        lastCpuMs = (processCpuMs() - cpuStart) / frames;
        return double(clock.nsecsElapsed()) / 1e6 / frames;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    // Frames are requested back to back: no idle wait between a request and its frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const QStringList picked =
        argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(',')) : QStringList();

    FakePlatform fake;
    MainWindow main(fake.make());
    QQuickWindow *window = main.window();
    if (window->screen()->size().width() < kScreen.width() ||
        window->screen()->size().height() < kScreen.height()) {
        std::fprintf(stderr, "The screen is %dx%d; it must be at least %dx%d.\n",
                     window->screen()->size().width(), window->screen()->size().height(),
                     kScreen.width(), kScreen.height());
        return 2;
    }
    window->setGeometry(QRect(QPoint(0, 0), kScreen));
    window->show();
    main.controllers().menu().hideMenu();
    {
        ScreenLightAccess access(main.controllers().light());
        access.setColours(0xFF2080FF, 0xFFFF8020, access.light().fillColor());
    }

    Bench bench{main, frames};
    if (!bench.nextFrame() || window->size() != kScreen) {
        std::fprintf(stderr, "The window did not come up at %dx%d.\n", kScreen.width(),
                     kScreen.height());
        return 2;
    }

    // Other work on the machine only ever adds time: each case keeps its best of the rounds,
    // and the rounds interleave the cases so that a busy spell can't favour one of them.
    std::vector<int> cases{-1, kFloor};
    for (int i = 0; i < EffectCount; ++i) {
        if (picked.isEmpty() || picked.contains(QLatin1String(Effects[std::size_t(i)]->shader)))
            cases.push_back(i);
    }
    std::vector<double> animated(cases.size(), 1e9);
    std::vector<double> recoloured(cases.size(), 1e9);
    std::vector<double> cpu(cases.size(), 1e9);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const double a = bench.measure(cases[c], false);
            cpu[c] = std::min(cpu[c], bench.lastCpuMs);
            const double r = bench.measure(cases[c], true);
            if (a <= 0 || r <= 0) {
                std::fprintf(stderr, "frames stopped coming\n");
                return 1;
            }
            animated[c] = std::min(animated[c], a);
            recoloured[c] = std::min(recoloured[c], r);
        }
    }

    std::printf("%d x %d, best of %d rounds of %d frames, each after %d to warm up\n",
                window->width(), window->height(), rounds, frames, kWarmUp);
    std::printf("%-16s %18s %8s %20s %8s %16s %8s\n", "surface", "animated ms/frame", "ratio",
                "recoloured ms/frame", "ratio", "CPU ms/frame", "ratio");
    const auto name = [](int index) {
        return index < 0         ? "plain"
               : index == kFloor ? "(floor)"
                                 : Effects[std::size_t(index)]->shader;
    };
    double worst = 0, worstCpu = 0;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const double ratio = animated[c] / animated[0];
        if (cases[c] >= 0 && cases[c] < kFloor) {
            worst = std::max(worst, ratio);
            worstCpu = std::max(worstCpu, cpu[c] / cpu[0]);
        }
        std::printf("%-16s %18.2f %8.2f %20.2f %8.2f %16.2f %8.2f\n", name(cases[c]), animated[c],
                    ratio, recoloured[c], recoloured[c] / recoloured[0], cpu[c], cpu[c] / cpu[0]);
    }
    std::printf("highest animated ratio: %.2f (wall), %.2f (CPU)\n", worst, worstCpu);
    return 0;
}
