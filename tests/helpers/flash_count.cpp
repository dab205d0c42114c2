// Counts the flashes a window shows: samples the colour at one of its points every few
// milliseconds from the X server, and counts the changes of relative luminance (WCAG's
// sRGB formula) of 0.1 or more, per one-second window, windows starting every 100 ms.
//
// flash_count WINDOW_ID SECONDS X Y
// prints: changes=N flashes=M seconds=S windows=W over3=K peak=P
//
// flash_count WINDOW_ID SECONDS X Y changes
// samples every millisecond or so and prints, for every colour seen (the first
// sample's included), "<CLOCK_MONOTONIC ns> <luminance> #rrggbb" with the time the sample
// that first showed it came back, then the summary line above with the sampling interval
// added: samples=N gap_median_us=G gap_max_us=M. A change is seen at most one gap late.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const WId window = args[1].toULongLong(nullptr, 0);
    const double seconds = args[2].toDouble();
    const int x = args[3].toInt();
    const int y = args[4].toInt();
    const bool listChanges = args.size() > 5 && args[5] == QLatin1String("changes");
    QScreen *screen = QGuiApplication::primaryScreen();
    std::vector<qint64> gaps; // between samples, in ns
    qint64 lastSampleNs = 0;

    std::vector<double> flashes; // when a change of 0.1 or more was first seen, in s
    int changes = 0;             // colour changes of any size
    QRgb last = 0;
    double lastY = -1;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        const QImage sample = screen->grabWindow(window, x, y, 1, 1).toImage();
        if (sample.isNull()) {
            std::fprintf(stderr, "flash_count: the window cannot be read\n");
            return 1;
        }
        const QRgb c = sample.pixel(0, 0);
        const double t = clock.elapsed() / 1000.0;
        const qint64 sampledNs = monotonicNs();
        if (lastSampleNs > 0)
            gaps.push_back(sampledNs - lastSampleNs);
        lastSampleNs = sampledNs;
        if (listChanges && (lastY < 0 || c != last))
            std::printf("%lld %.4f #%02x%02x%02x\n", static_cast<long long>(sampledNs),
                        luminance(c), qRed(c), qGreen(c), qBlue(c));
        if (lastY >= 0 && c != last) {
            ++changes;
            const double y1 = luminance(c);
            if (std::abs(y1 - lastY) >= 0.1)
                flashes.push_back(t);
        }
        if (lastY < 0 || c != last) {
            last = c;
            lastY = luminance(c);
        }
        // Listing changes for their times, sampled more often, yet leaving the X server time
        // to draw the window.
        QThread::msleep(listChanges ? 1 : 4);
    }

    int windows = 0, over3 = 0, peak = 0;
    for (double start = 0; start + 1 <= seconds + 1e-9; start += 0.1) {
        int inside = 0;
        for (double t : flashes)
            inside += t >= start && t < start + 1;
        ++windows;
        over3 += inside > 3;
        peak = std::max(peak, inside);
    }
    std::printf("changes=%d flashes=%zu seconds=%.1f windows=%d over3=%d peak=%d", changes,
                flashes.size(), seconds, windows, over3, peak);
    if (listChanges && !gaps.empty()) {
        std::sort(gaps.begin(), gaps.end());
        std::printf(" samples=%zu gap_median_us=%lld gap_max_us=%lld", gaps.size() + 1,
                    static_cast<long long>(gaps[gaps.size() / 2] / 1000),
                    static_cast<long long>(gaps.back() / 1000));
    }
    std::printf("\n");
    return 0;
}
