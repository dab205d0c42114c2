// Counts the flashes a window shows: samples the colour at one of its points every few
// milliseconds from the X server, and counts the changes of relative luminance (WCAG's
// sRGB formula) of 0.1 or more, per one-second window, windows starting every 100 ms.
//
// flash_count WINDOW_ID SECONDS X Y
// prints: changes=N flashes=M seconds=S windows=W over3=K peak=P
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <cstdio>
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
    QScreen *screen = QGuiApplication::primaryScreen();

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
        QThread::msleep(4);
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
    std::printf("changes=%d flashes=%zu seconds=%.1f windows=%d over3=%d peak=%d\n", changes,
                flashes.size(), seconds, windows, over3, peak);
    return 0;
}
