/*
 * Makes up random user and system events, words them as text and plays them on the controllers
 * held by a test harness. random() draws a kind by weight, then fills the fields that kind uses:
 * strip size and points, steps, milliseconds or a flag. describe() and applyTo() switch over the
 * same kinds and read the same fields, so a new kind has to be handled in all three. Neither of
 * those two changes the event, so one event can be both printed and played.
 */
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

// Strip sizes that are empty on one or both sides, negative, not finite, under one unit, or
// extremely long and thin. Some have one bad side and one ordinary one, so a check of the width
// alone does not catch them.
const QSizeF kOddSizes[] = {{0, 0},       {0, 34},         {320, 0},   {1e5, 1e5},     {1e5, 34},
                            {1, 1},       {0.5, 0.5},      {1.5, 2.5}, {kNaN, 34},     {320, kNaN},
                            {kInf, kInf}, {-320, -34},     {1e300, 1}, {0.49999, 1e5}, {1e6, 1},
                            {999999, 2},  {1e-310, 1e-310}};

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// kIntMin cannot be negated and kIntMax cannot be raised by one without overflow, so code that
// computes with a level before checking its range meets both cases.
constexpr int kOddLevels[] = {25, 50, 75, 100, 0, -1, 101, 1, 99, kIntMin, kIntMax};
constexpr int kOddMinutes[] = {0, 5, 15, 30, 60, 1440, 1441, -1, kIntMin, kIntMax};

// Gives 0 to count - 1, so count must be at least 1: with 0 the range would be reversed, which the
// distribution does not allow. The standard leaves the distribution's method to the library, so
// the same seed may give other events under another standard library.
int pick(std::mt19937_64 &rng, int count)
{
    return int(std::uniform_int_distribution<int>(0, count - 1)(rng));
}

double uniform(std::mt19937_64 &rng, double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(rng);
}

// The array's length is deduced, so a table can grow without a change here. The result refers into
// the table itself, which must outlive its use.
template <typename T, std::size_t N> const T &oneOf(std::mt19937_64 &rng, const T (&values)[N])
{
    return values[std::size_t(pick(rng, int(N)))];
}

// Of ten draws, 0 to 3 give the design size, 4 and 5 whole-number sides, 6 fractional sides that
// may come close to zero, and 7 to 9 an entry of kOddSizes.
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
    // The distributions need finite bounds in rising order, so a length that is NaN, infinite or
    // huge is replaced by 400 here. A negative one is kept and made positive below: -320 draws
    // from -10 to 330.
    const double span = std::isfinite(length) && std::abs(length) < 1e7 ? length : 400;
    const int r = pick(rng, 10);
    if (r < 5)
        return uniform(rng, -10, std::abs(span) + 10);
    if (r < 7)
        return std::floor(uniform(rng, 0, std::abs(span) + 1)); // whole units, edges included
    // Returns the real length, not the span, so a NaN or 1e300 side comes back as the coordinate
    // too.
    if (r < 8)
        return pick(rng, 2) ? 0.0 : length;
    return oneOf(rng, kOddValues);
}

QPointF randomPoint(std::mt19937_64 &rng, QSizeF size)
{
    return {randomCoordinate(rng, size.width()), randomCoordinate(rng, size.height())};
}

// 17 significant digits are enough to read back exactly the same double, so a printed event can be
// rebuilt without rounding.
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

// The order of the draws is part of the result: adding, removing or moving one changes the events
// that follow from the same seed.
FuzzEvent FuzzEvent::random(std::mt19937_64 &rng)
{
    using K = Kind;
    struct Weighted {
        K kind;
        int weight;
    };
    static constexpr Weighted kinds[] = {
        {K::PointerMove, 30}, {K::Advance, 25},   {K::ScreenClick, 10}, {K::KnobClick, 8},
        {K::LightClick, 6},   {K::HideClick, 4},  {K::PointerDown, 4},  {K::ToggleMenu, 3},
        {K::Stall, 3},        {K::KeyStep, 3},    {K::TitleClick, 1},   {K::ExitClick, 1},
        {K::SunClick, 2},     {K::TimerClick, 2}, {K::OutsideLed, 2},   {K::FollowLed, 3},
        {K::Activity, 2},     {K::SwitchOn, 2},   {K::SwitchOff, 1},    {K::SetLevel, 1},
        {K::SetMinutes, 1},   {K::Motion, 2},
    };
    // Summed at compile time from the table, 116 as it stands, so a changed weight needs no second
    // edit. A weight is therefore a share of the total, not a percentage.
    static constexpr int total = [] {
        int sum = 0;
        for (const Weighted &w : kinds)
            sum += w.weight;
        return sum;
    }();

    FuzzEvent e;
    // Walks the table, taking off each weight passed. For r = 60: 60 - 30 leaves 30, 30 - 25
    // leaves 5, and 5 is below 10, so the kind is ScreenClick. As r starts below the total, the
    // loop always finds a kind.
    int r = pick(rng, total);
    for (const Weighted &w : kinds) {
        if (r < w.weight) {
            e.kind = w.kind;
            break;
        }
        r -= w.weight;
    }

    switch (e.kind) {
    case K::PointerMove:
    case K::PointerDown: {
        e.stripSize = randomSize(rng);
        // Left of and above a strip that starts at (0, 0), so in the first two cases at most one
        // strip is under the pointer.
        const QPointF away(-5, -5);
        switch (pick(rng, 3)) {
        case 0: // over the main strip
            e.inMain = randomPoint(rng, e.stripSize);
            e.inSecond = away;
            break;
        case 1: // over the second strip
            e.inMain = away;
            e.inSecond = randomPoint(rng, e.stripSize);
            break;
        default: // anywhere, each strip's point drawn on its own
            e.inMain = randomPoint(rng, e.stripSize);
            e.inSecond = randomPoint(rng, e.stripSize);
            break;
        }
        break;
    }
    case K::KeyStep: {
        e.stripSize = randomSize(rng);
        e.flag = pick(rng, 2);
        // Mostly a key at a time; now and then a held key, far past either end.
        const int r = pick(rng, 10);
        // One step forward and one step back come four times in ten each. The rest spread over
        // -100 to 100, which includes 0, a key step that goes nowhere.
        e.steps = r < 4 ? 1 : r < 8 ? -1 : pick(rng, 201) - 100;
        break;
    }
    case K::Advance: {
        // Ranges are 0, then 1 to 100, 100 to 2999, 3000 to 19999, and once in a hundred 60000 to
        // 599999 ms. Advancing by 0 is a case of its own.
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
        // Half the stalls last up to 6 seconds, the other half up to 10 minutes, and none is 0.
        e.ms = pick(rng, 2) ? pick(rng, 6000) + 1 : pick(rng, 600000) + 1;
        break;
    case K::SwitchOn:
    case K::Motion:
        e.flag = pick(rng, 2);
        break;
    case K::SetLevel:
        // The levels the menu offers, any in range, and beyond either end.
        e.steps = pick(rng, 2) ? oneOf(rng, kOddLevels) : pick(rng, 100) + 1;
        break;
    case K::SetMinutes:
        // Short times, so that they run out within an episode, the menu's, and odd ones.
        e.steps = pick(rng, 2) ? pick(rng, 3) + 1 : oneOf(rng, kOddMinutes);
        break;
    // The other kinds carry no data: their fields keep the values a new FuzzEvent has.
    default:
        break;
    }
    return e;
}

// Where a controller call stands in parentheses, it is the one applyTo makes for that kind, so the
// two have to be changed together.
QString FuzzEvent::describe() const
{
    switch (kind) {
    case Kind::ExitClick:
        return QStringLiteral("click the exit sign (menu.quit)");
    case Kind::TitleClick:
        return QStringLiteral("click the title (menu.openWebSite)");
    case Kind::HideClick:
        return QStringLiteral("click the ghost (menu.hideMenu)");
    case Kind::LightClick:
        return QStringLiteral("click the bulb (torch.toggleTorch)");
    case Kind::KnobClick:
        return QStringLiteral("click the knob (torch.nextBlinkRate)");
    case Kind::SunClick:
        return QStringLiteral("click the sun (torch.nextLevel)");
    case Kind::TimerClick:
        return QStringLiteral("click the hourglass (autoOff.nextChoice)");
    case Kind::ScreenClick:
        return QStringLiteral("click the phone (light.nextLightMode)");
    case Kind::PointerDown:
        return QStringLiteral("press on the light: main %1, second %2")
            .arg(point(inMain, stripSize), point(inSecond, stripSize));
    case Kind::PointerMove:
        return QStringLiteral("pointer move: main %1, second %2")
            .arg(point(inMain, stripSize), point(inSecond, stripSize));
    case Kind::ToggleMenu:
        return QStringLiteral("key H (menu.toggleMenu)");
    case Kind::KeyStep:
        // The first arg fills %1 with the number; the second, taking three strings at once, fills
        // %2 to %4. A negative count means steps backwards.
        return QStringLiteral("%1 steps along the %2 strip, %3 x %4 (light.stepAlongPalette)")
            .arg(steps)
            .arg(QLatin1String(flag ? "second" : "main"), number(stripSize.width()),
                 number(stripSize.height()));
    case Kind::Advance:
        return QStringLiteral("advance %1 ms").arg(ms);
    case Kind::Stall:
        return QStringLiteral("stall %1 ms").arg(ms);
    case Kind::OutsideLed:
        return QStringLiteral("the LED switched over from outside");
    case Kind::FollowLed:
        return QStringLiteral("the window active again (torch.followLed)");
    case Kind::Activity:
        return QStringLiteral("a key or a press (autoOff.restart)");
    case Kind::SwitchOn:
        return QStringLiteral("%1 (torch.switchOn(%2))")
            .arg(QLatin1String(flag ? "--sos" : "--torch"), QLatin1String(flag ? "true" : "false"));
    case Kind::SwitchOff:
        return QStringLiteral("the light put out (torch.switchOff)");
    case Kind::SetLevel:
        return QStringLiteral("torch.setLevel(%1)").arg(steps);
    case Kind::SetMinutes:
        return QStringLiteral("autoOff.setMinutes(%1)").arg(steps);
    case Kind::Motion:
        return QStringLiteral("the desktop asks for %1 animation (light.setReducedMotion(%2))")
            .arg(QLatin1String(flag ? "less" : "full"), QLatin1String(flag ? "true" : "false"));
    }
    // Reached only if kind holds none of the listed values. With no default label above, compilers
    // can warn about a kind that was left out.
    return {};
}

void FuzzEvent::applyTo(FuzzHarness &h) const
{
    Controllers &c = h.controllers;
    switch (kind) {
    case Kind::ExitClick:
        c.menu().quit();
        break;
    case Kind::TitleClick:
        c.menu().openWebSite();
        break;
    case Kind::HideClick:
        c.menu().hideMenu();
        break;
    case Kind::LightClick:
        c.torch().toggleTorch();
        break;
    case Kind::KnobClick:
        c.torch().nextBlinkRate();
        break;
    case Kind::SunClick:
        c.torch().nextLevel();
        break;
    case Kind::TimerClick:
        c.autoOff().nextChoice();
        break;
    case Kind::ScreenClick:
        c.light().nextLightMode();
        break;
    case Kind::PointerDown: // as the layout's press: a pick first, as a tap has no move before
        c.light().pickAt(inMain, inSecond, stripSize);
        c.menu().showMenu();
        break;
    // The same pick as a press, but without showing the menu.
    case Kind::PointerMove:
        c.light().pickAt(inMain, inSecond, stripSize);
        break;
    case Kind::ToggleMenu:
        c.menu().toggleMenu();
        break;
    case Kind::KeyStep:
        c.light().stepAlongPalette(flag, steps, stripSize);
        break;
    case Kind::Advance:
        h.fake.clock.advance(ms);
        break;
    case Kind::Stall:
        h.fake.clock.stall(ms);
        break;
    case Kind::OutsideLed:
        // Flips the fake LED directly, with no controller called, so the controllers' idea of the
        // light may differ from the LED until something such as FollowLed makes them look.
        h.fake.torch->lit = !h.fake.torch->lit;
        break;
    case Kind::FollowLed:
        c.torch().followLed();
        break;
    case Kind::Activity:
        c.autoOff().restart();
        break;
    case Kind::SwitchOn:
        c.torch().switchOn(flag);
        break;
    case Kind::SwitchOff:
        c.torch().switchOff();
        break;
    case Kind::SetLevel:
        c.torch().setLevel(steps);
        break;
    case Kind::SetMinutes:
        c.autoOff().setMinutes(steps);
        break;
    case Kind::Motion:
        c.light().setReducedMotion(flag);
        break;
    }
}

} // namespace lumiko
