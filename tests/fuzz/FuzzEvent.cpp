#include "FuzzEvent.h"

#include "FuzzHarness.h"

#include <cmath>
#include <limits>

namespace lumiko {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values that break careless arithmetic: no number, no end, beyond single precision, denormal.
constexpr double kOddValues[] = {kNaN,    kInf,    -kInf, 1e30,  -1e30, 3.5e38,  1e300,
                                 -1e300,  -0.0,    -1,    0,     1e5,   99999.5, 1e-310,
                                 -1e-310, 0.49999, 1e-45, 2.5e9, -2.5e9};

const QSizeF kOddSizes[] = {{0, 0},       {0, 34},         {320, 0},   {1e5, 1e5},     {1e5, 34},
                            {1, 1},       {0.5, 0.5},      {1.5, 2.5}, {kNaN, 34},     {320, kNaN},
                            {kInf, kInf}, {-320, -34},     {1e300, 1}, {0.49999, 1e5}, {1e6, 1},
                            {999999, 2},  {1e-310, 1e-310}};

constexpr AppEvent kAppEvents[] = {
    AppEvent::FinishedLaunching, AppEvent::BecameActive,         AppEvent::WillBecomeInactive,
    AppEvent::EnteredBackground, AppEvent::WillBecomeForeground, AppEvent::WillTerminate,
    AppEvent::LowMemory,         AppEvent::TimeChange,           AppEvent::OpenURL};

const char *const kAppEventNames[] = {
    "FinishedLaunching", "BecameActive",         "WillBecomeInactive",
    "EnteredBackground", "WillBecomeForeground", "WillTerminate",
    "LowMemory",         "TimeChange",           "OpenURL"};

int pick(std::mt19937_64 &rng, int count)
{
    return int(std::uniform_int_distribution<int>(0, count - 1)(rng));
}

double uniform(std::mt19937_64 &rng, double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(rng);
}

template <typename T, std::size_t N> const T &oneOf(std::mt19937_64 &rng, const T (&values)[N])
{
    return values[std::size_t(pick(rng, int(N)))];
}

QSizeF randomSize(std::mt19937_64 &rng)
{
    const int r = pick(rng, 10);
    if (r < 4)
        return {320, 34}; // design size
    if (r < 6)
        return {std::round(uniform(rng, 1, 2000)), std::round(uniform(rng, 1, 200))};
    if (r < 7)
        return {uniform(rng, 0, 3000), uniform(rng, 0, 300)};
    return oneOf(rng, kOddSizes);
}

// A coordinate along a side of the given length: mostly on or near the strip, its edges
// exactly, or an odd value.
double randomCoordinate(std::mt19937_64 &rng, double length)
{
    const double span = std::isfinite(length) && std::abs(length) < 1e7 ? length : 400;
    const int r = pick(rng, 10);
    if (r < 5)
        return uniform(rng, -10, std::abs(span) + 10);
    if (r < 7)
        return std::floor(uniform(rng, 0, std::abs(span) + 1)); // whole units, edges included
    if (r < 8)
        return pick(rng, 2) ? 0.0 : length;
    return oneOf(rng, kOddValues);
}

QPointF randomPoint(std::mt19937_64 &rng, QSizeF size)
{
    return {randomCoordinate(rng, size.width()), randomCoordinate(rng, size.height())};
}

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

QString point(QPointF p, QSizeF s)
{
    return QStringLiteral("(%1, %2) in %3 x %4")
        .arg(number(p.x()), number(p.y()), number(s.width()), number(s.height()));
}
} // namespace

FuzzEvent FuzzEvent::random(std::mt19937_64 &rng)
{
    using K = Kind;
    struct Weighted {
        K kind;
        int weight;
    };
    static constexpr Weighted kinds[] = {
        {K::PointerMove, 30}, {K::Advance, 25},  {K::ScreenClick, 10}, {K::KnobClick, 8},
        {K::LightClick, 6},   {K::HideClick, 4}, {K::PointerDown, 4},  {K::ShowMenu, 3},
        {K::Stall, 3},        {K::App, 3},       {K::TitleClick, 1},   {K::ExitClick, 1},
    };
    static constexpr int total = [] {
        int sum = 0;
        for (const Weighted &w : kinds)
            sum += w.weight;
        return sum;
    }();

    FuzzEvent e;
    int r = pick(rng, total);
    for (const Weighted &w : kinds) {
        if (r < w.weight) {
            e.kind = w.kind;
            break;
        }
        r -= w.weight;
    }

    switch (e.kind) {
    case K::PointerMove: {
        e.mainSize = randomSize(rng);
        e.secondSize = pick(rng, 4) ? e.mainSize : randomSize(rng); // the strips share a size
        const QPointF away(-5, -5);
        switch (pick(rng, 3)) {
        case 0: // over the main strip
            e.inMain = randomPoint(rng, e.mainSize);
            e.inSecond = away;
            break;
        case 1: // over the second strip
            e.inMain = away;
            e.inSecond = randomPoint(rng, e.secondSize);
            break;
        default: // anywhere, each strip's point drawn on its own
            e.inMain = randomPoint(rng, e.mainSize);
            e.inSecond = randomPoint(rng, e.secondSize);
            break;
        }
        break;
    }
    case K::ShowMenu:
        e.flag = pick(rng, 2);
        break;
    case K::Advance: {
        const int t = pick(rng, 100);
        if (t < 10)
            e.ms = 0;
        else if (t < 40)
            e.ms = pick(rng, 100) + 1;
        else if (t < 80)
            e.ms = pick(rng, 2900) + 100;
        else if (t < 99)
            e.ms = pick(rng, 17000) + 3000;
        else
            e.ms = pick(rng, 540000) + 60000; // minutes
        break;
    }
    case K::Stall:
        e.ms = pick(rng, 2) ? pick(rng, 6000) + 1 : pick(rng, 600000) + 1;
        break;
    case K::App:
        e.app = oneOf(rng, kAppEvents);
        break;
    default:
        break;
    }
    return e;
}

QString FuzzEvent::describe() const
{
    switch (kind) {
    case Kind::ExitClick:
        return QStringLiteral("click CExit");
    case Kind::TitleClick:
        return QStringLiteral("click TkAPP");
    case Kind::HideClick:
        return QStringLiteral("click CHide");
    case Kind::LightClick:
        return QStringLiteral("click CLight");
    case Kind::KnobClick:
        return QStringLiteral("click CMig");
    case Kind::ScreenClick:
        return QStringLiteral("click CScreen");
    case Kind::PointerDown:
        return QStringLiteral("pointer down");
    case Kind::PointerMove:
        return QStringLiteral("pointer move: main %1, second %2")
            .arg(point(inMain, mainSize), point(inSecond, secondSize));
    case Kind::ShowMenu:
        return QStringLiteral("ShowMenu(%1)").arg(flag ? "true" : "false");
    case Kind::Advance:
        return QStringLiteral("advance %1 ms").arg(ms);
    case Kind::Stall:
        return QStringLiteral("stall %1 ms").arg(ms);
    case Kind::App:
        return QStringLiteral("app event %1").arg(QLatin1String(kAppEventNames[int(app)]));
    }
    return {};
}

void FuzzEvent::applyTo(FuzzHarness &h) const
{
    switch (kind) {
    case Kind::ExitClick:
        h.form.CExitClick();
        break;
    case Kind::TitleClick:
        h.form.TkAPPClick();
        break;
    case Kind::HideClick:
        h.form.CHideClick();
        break;
    case Kind::LightClick:
        h.form.CLightClick();
        break;
    case Kind::KnobClick:
        h.form.CMigClick();
        break;
    case Kind::ScreenClick:
        h.form.CScreenClick();
        break;
    case Kind::PointerDown:
        h.form.FormMouseDown();
        break;
    case Kind::PointerMove:
        h.form.FormMouseMove(inMain, mainSize, inSecond, secondSize);
        break;
    case Kind::ShowMenu:
        h.form.ShowMenu(flag);
        break;
    case Kind::Advance:
        h.fake.clock.advance(ms);
        break;
    case Kind::Stall:
        h.fake.clock.stall(ms);
        break;
    case Kind::App:
        if (h.appEvents->handler)
            h.appEvents->handler(app);
        break;
    }
}

} // namespace lumiko
