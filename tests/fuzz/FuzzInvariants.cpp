/*
 * Checks, after every event applied to a harness, that its controllers still obey a fixed set of
 * rules, and returns the first one broken together with the values that broke it. The constructor
 * and each call of check() take a snapshot of the state, and the rules compare the new snapshot
 * with the previous one, so check() has to run once after each single event. Beside the snapshots
 * it keeps its own model of the blinking signal, built from the commands the fake torch recorded.
 * checkTorch() advances that model and checkModel() then holds it against the real sequencer, so
 * the two must run in that order.
 */
#include "FuzzInvariants.h"

#include "FuzzHarness.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lumiko {

namespace {
// The knob's positions: half-period in ms (SOS: its first, a dot).
constexpr int kKnobMs[BlinkSequencer::Positions] = {0, 500, 1000, 2000, 3000, 4000, 5000, 500};
// SOS lengths: a dot is lit for 500 ms and a dash for 1200 ms. The dark gap after a symbol is 500
// ms, and 1200 ms after the last symbol of a pass. checkState() and checkBlinkEdge() measure the
// program against these numbers and the table above, so a change of its timing has to be made here
// too.
constexpr int kDotMs = 500, kDashMs = 1200, kGapMs = 500, kPassGapMs = 1200;
constexpr int kPatternLength = int(BlinkSequencer::SosPattern.size());

// The interface language each locale answer of the runs selects: English without an answer
// or with one Lumiko has no translation for, Polish by either of its codes.
QString languageFor(const QString &lang)
{
    // Folding the case lets "PL" and "pl" select the same language. The match is on the whole
    // string, so a longer code such as "pl_PL" falls through to English, and so does a null
    // answer, which stays empty when folded.
    const QString l = lang.toLower();
    if (l == u"pl" || l == u"po")
        return QStringLiteral("pl");
    if (l == u"de")
        return QStringLiteral("de");
    return QStringLiteral("en");
}

// The rule is a short fixed name that several checks may share; the detail carries the values
// seen.
FuzzFailure fail(const char *rule, const QString &detail)
{
    return {QLatin1String(rule), detail};
}

// Eight digits, since a QRgb holds alpha in its top byte: opaque red reads #ffff0000.
QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// Strictly inside a strip, as a pick requires; false for NaN.
bool inside(QPointF p, QSizeF size)
{
    // The point is narrowed to float before it is compared, so one that lies inside only by less
    // than a float can tell counts as outside: in a strip 100 wide, x = 99.9999999 rounds to 100
    // and fails x < width. An empty strip has no inside at all, as no x is both above 0 and below
    // 0.
    const float x = float(p.x()), y = float(p.y());
    return 0 < x && x < size.width() && 0 < y && y < size.height();
}
} // namespace

// The harness must be complete by now, as the labels are looked up through the translation its
// controllers installed. They are looked up once and kept, and checkState() compares the shown
// texts with them after each event.
FuzzInvariants::FuzzInvariants(const FuzzCase &c, const FuzzHarness &h)
    : m_flash(c.flash), m_lang(languageFor(c.lang))
{
    // In the language the controllers installed when they were made.
    for (int m = 0; m < LightModeCount; ++m)
        m_modeNames[std::size_t(m)] =
            QCoreApplication::translate("LightMode", LightModes[std::size_t(m)].name);
    // translate() hands back the source text when it finds no translation, which is why
    // checkStart() looks for an English mode name in a run that is not English.
    for (int k = 0; k < BlinkSequencer::Positions; ++k)
        m_knobLabels[std::size_t(k)] =
            QCoreApplication::translate("BlinkRate", BlinkSequencer::rateLabel(k));
    // The baseline for the first event. Anything that touches the harness between here and the
    // first check() would be put down to that event.
    m_seen = read(h);
}

// Gathers in one place everything the rules compare across an event. A new rule about a change
// needs its value added here, or there is nothing to compare it with.
FuzzInvariants::Seen FuzzInvariants::read(const FuzzHarness &h)
{
    const ScreenLight &light = h.controllers.light().light();
    Seen s;
    s.mode = light.mode();
    s.knob = h.controllers.torch().blink().knobPosition();
    s.switchOn = h.controllers.torch().lit();
    // The fake device's LED, kept apart from the controller's switch above: the two differ rightly
    // in a blink's dark phase and after a change from outside.
    s.led = h.fake.torch->lit;
    s.level = h.controllers.torch().level();
    s.menu = h.controllers.menu().shown();
    s.ranOut = h.controllers.autoOff().ranOut();
    s.minutes = h.controllers.autoOff().minutes();
    s.secondsLeft = h.controllers.autoOff().secondsLeft();
    s.secondPaletteOn = light.secondPaletteOn();
    s.fill = light.fillColor();
    s.bottom = light.bottomColor();
    s.top = light.topColor();
    s.primary = light.primaryColor();
    s.secondary = light.secondaryColor();
    // The length alone is enough: the log's entries from this index on are the ones the next event
    // sent.
    s.commands = h.fake.torch->commands.size();
    // The strip, effect and label values below are what the controllers offer the layout, not the
    // light's own state; checkPublished() sets them against the signal counts.
    const ScreenLightController &shown = h.controllers.light();
    s.rateLabelInFront = h.controllers.torch().rateLabelInFront();
    s.secondShown = shown.secondPaletteVisible();
    s.secondInFront = shown.secondPaletteInFront();
    s.activeEffect = shown.activeEffect();
    s.effectA = shown.effectA();
    s.effectB = shown.effectB();
    // Running totals since the harness was made; only the difference between two snapshots says
    // what one event emitted.
    s.emitted = h.emitted;
    return s;
}

// To be called before the first event. It tests what is settled once for the run, the language and
// its labels, and then the same state rules that hold after each event.
std::optional<FuzzFailure> FuzzInvariants::checkStart(const FuzzHarness &h)
{
    const QString &language = h.controllers.language();
    if (language != m_lang)
        return fail("language",
                    QStringLiteral("the texts are in \"%1\", not \"%2\"").arg(language, m_lang));
    // An empty expected label would equal an empty shown one, and the label checks in checkState()
    // would pass without showing anything.
    if (m_modeNames[0].isEmpty() || m_knobLabels[0].isEmpty())
        return fail("language", QStringLiteral("a label has no text"));
    // A translated run reads its labels from its translation, not in English.
    if (m_lang != u"en" && m_modeNames[0] == QLatin1String(LightModes[0].name))
        return fail(
            "language",
            QStringLiteral("the first mode reads \"%1\" in \"%2\"").arg(m_modeNames[0], m_lang));
    return checkState(h);
}

// Runs the rules in a fixed order and stops at the first failure. The blink model is advanced only
// when checkTorch() is reached, so after a failure it may lag behind the harness and later results
// of the same run mean little.
std::optional<FuzzFailure> FuzzInvariants::check(const FuzzEvent &e, const FuzzHarness &h)
{
    const Seen now = read(h);
    const bool menuEvent = e.kind == FuzzEvent::Kind::HideClick ||
                           e.kind == FuzzEvent::Kind::PointerDown ||
                           e.kind == FuzzEvent::Kind::ToggleMenu;
    // This flag and the motion preference below must be brought up to date before checkState(),
    // which judges the state after the event by them.
    if (menuEvent || e.kind == FuzzEvent::Kind::ScreenClick)
        m_pristine = false;
    if (e.kind == FuzzEvent::Kind::Motion)
        m_reducedMotion = e.flag;

    // Comes first because it proves the mode and the knob in range; the checks after it use the
    // knob as an index into kKnobMs.
    std::optional<FuzzFailure> f = checkState(h);
    if (!f) {
        // The menu follows only its own events.
        bool menu = m_seen.menu;
        // The expected menu starts as it was, so an event that is none of these three must leave
        // it alone. A press shows it even if it was shown already; the toggle turns the earlier
        // state round.
        if (e.kind == FuzzEvent::Kind::HideClick)
            menu = false;
        else if (e.kind == FuzzEvent::Kind::PointerDown)
            menu = true;
        else if (e.kind == FuzzEvent::Kind::ToggleMenu)
            menu = !m_seen.menu;
        if (now.menu != menu)
            f = fail("menu", QStringLiteral("menu %1 after the event").arg(now.menu));
        // Showing or hiding the menu takes the second strip along while it is in use.
        const bool secondShown = h.controllers.light().secondPaletteVisible();
        // Judged only after the menu's own events: with the menu shown and the second palette in
        // use the strip must show, and in the other three combinations it must not.
        if (!f && menuEvent && secondShown != (now.menu && now.secondPaletteOn))
            f = fail("menu",
                     QStringLiteral("the second strip is %1 with the menu %2")
                         .arg(secondShown ? "shown" : "hidden", now.menu ? "shown" : "hidden"));
    }
    // The cycle is counted from the snapshot before the event and wraps, so a click in the last
    // mode must lead to mode 0. The knob below follows the same rule over its own positions.
    if (!f && e.kind == FuzzEvent::Kind::ScreenClick &&
        now.mode != (m_seen.mode + 1) % LightModeCount)
        f = fail("mode cycle", QStringLiteral("mode %1 after %2").arg(now.mode).arg(m_seen.mode));
    if (!f && e.kind == FuzzEvent::Kind::KnobClick &&
        now.knob != (m_seen.knob + 1) % BlinkSequencer::Positions)
        f = fail("knob cycle", QStringLiteral("knob %1 after %2").arg(now.knob).arg(m_seen.knob));
    if (!f)
        f = checkRequests(e, h, now);
    if (!f)
        f = checkColors(e, now);
    if (!f)
        f = checkTorch(e, h, now);
    if (!f)
        f = checkModel(h, now);
    if (!f)
        f = checkPublished(e, now);
    // Every check above reads m_seen as the state before the event, so it may be replaced only
    // after the last of them.
    m_seen = now;
    return f;
}

// Rules that hold at any moment, whatever event came before. Nothing here looks at the previous
// snapshot, which lets checkStart() use it too.
std::optional<FuzzFailure> FuzzInvariants::checkState(const FuzzHarness &h) const
{
    const TorchController &torch = h.controllers.torch();
    const ScreenLightController &shown = h.controllers.light();
    const ScreenLight &light = shown.light();
    const int mode = light.mode();
    const int knob = torch.blink().knobPosition();
    // The ranges are tested before anything else since both numbers index tables further down.
    if (mode < 0 || mode >= LightModeCount)
        return fail("mode range", QStringLiteral("light mode %1").arg(mode));
    if (knob < 0 || knob >= BlinkSequencer::Positions)
        return fail("knob range", QStringLiteral("knob position %1").arg(knob));
    // The angle is compared exactly, which holds for whole multiples of 45: position 3 must give
    // 135.
    if (torch.blinkPosition() != knob || torch.knobAngle() != knob * 45.0)
        return fail("knob angle", QStringLiteral("position %1, angle %2 at position %3")
                                      .arg(torch.blinkPosition())
                                      .arg(torch.knobAngle())
                                      .arg(knob));
    const LightMode &modeRow = LightModes[std::size_t(mode)];

    // Labels in the run's language, naming the state they stand for.
    if (shown.modeName() != m_modeNames[std::size_t(mode)])
        return fail("labels",
                    QStringLiteral("mode %1 reads \"%2\"").arg(mode).arg(shown.modeName()));
    if (torch.blinkRateText() != m_knobLabels[std::size_t(knob)])
        return fail("labels",
                    QStringLiteral("knob %1 reads \"%2\"").arg(knob).arg(torch.blinkRateText()));

    // At most one effect on, the mode's own; every parameter in its range, fixed ones fixed.
    int enabled = 0;
    // An effect is recognised by the address of its description, not by its content, so the mode's
    // row has to point at the very entry the effect was made from.
    for (const Effect &effect : light.effects()) {
        const EffectDescription &entry = effect.entry();
        if (effect.isEnabled()) {
            ++enabled;
            if (modeRow.effect != &entry)
                return fail("effects", QStringLiteral("%1 is on in mode %2")
                                           .arg(QLatin1String(entry.shader))
                                           .arg(mode));
        }
        for (int i = 0; i < entry.parameterCount; ++i) {
            const ParameterDescription &p = entry.parameters[std::size_t(i)];
            // NaN needs its own test: both v < min and v > max are false for it, so the range test
            // alone would let it pass.
            const float v = effect.value(i);
            if (std::isnan(v) || v < p.min || v > p.max)
                return fail("parameter range",
                            QStringLiteral("%1.%2 = %3 outside %4 .. %5")
                                .arg(QLatin1String(entry.shader), QLatin1String(p.name))
                                .arg(double(v))
                                .arg(double(p.min))
                                .arg(double(p.max)));
            // The animated parameters come first in an entry. With animatedCount 2 and five
            // parameters, 0 and 1 may move within their range while 2 to 4 must still equal their
            // initial value exactly.
            if (i >= entry.animatedCount && v != p.initial)
                return fail("parameter range",
                            QStringLiteral("fixed %1.%2 moved to %3")
                                .arg(QLatin1String(entry.shader), QLatin1String(p.name))
                                .arg(double(v)));
        }
    }
    // An effect foreign to the mode has failed in the loop already; what is left to catch here is
    // the mode's own effect being off, a count of 0 where 1 is wanted.
    if (enabled != (modeRow.effect ? 1 : 0))
        return fail("effects", QStringLiteral("%1 effects on in mode %2").arg(enabled).arg(mode));
    // The layout is told the effect's id, or -1 in a mode without one.
    if (shown.activeEffect() != (modeRow.effect ? int(effectId(*modeRow.effect)) : -1))
        return fail("effects", QStringLiteral("the layout shows effect %1 in mode %2")
                                   .arg(shown.activeEffect())
                                   .arg(mode));
    for (const QVector4D &v : {shown.effectA(), shown.effectB()}) {
        for (int i = 0; i < 4; ++i) {
            if (std::isnan(v[i]))
                return fail("parameter range", QStringLiteral("the layout gets NaN"));
        }
    }

    // Timers armed as the mode and the knob say.
    // Where the desktop asks for less animation, the modes that change the whole screen run
    // at their calm interval.
    if (light.reducedMotion() != m_reducedMotion)
        return fail("reduced motion", QStringLiteral("reduced motion %1, the desktop asked for %2")
                                          .arg(light.reducedMotion())
                                          .arg(m_reducedMotion));
    // The interval has to match even while the timer is stopped, so a mode change must set it
    // whether or not the mode runs the timer.
    const Timer &effectTimer = shown.effectTimer();
    const int effectMs = modeInterval(modeRow, m_reducedMotion);
    if (effectTimer.isActive() != modeRow.timerRuns || effectTimer.interval() != effectMs)
        return fail("timers", QStringLiteral("effect timer %1 at %2 ms in mode %3, want %4 ms")
                                  .arg(effectTimer.isActive() ? "running" : "stopped")
                                  .arg(effectTimer.interval())
                                  .arg(mode)
                                  .arg(effectMs));
    // The blink timer depends on the knob alone, not on the switch: it runs at any rate even with
    // the torch off. For SOS either symbol length is accepted here, as this check does not know
    // the place in the pattern; the order of the steps is followed in checkBlinkEdge().
    const Timer &blinkTimer = torch.blinkTimer();
    const bool blinkTimerRight =
        knob == 0 ? !blinkTimer.isActive()
                  : blinkTimer.isActive() &&
                        (knob == BlinkSequencer::SosPosition
                             ? blinkTimer.interval() == kDotMs || blinkTimer.interval() == kDashMs
                             : blinkTimer.interval() == kKnobMs[knob]);
    if (!blinkTimerRight)
        return fail("timers", QStringLiteral("blink timer %1 at %2 ms at knob %3")
                                  .arg(blinkTimer.isActive() ? "running" : "stopped")
                                  .arg(blinkTimer.interval())
                                  .arg(knob));

    // The auto-off time: a choice in range, its seconds counting down while it runs, and its
    // timer running just then.
    const AutoOffController &autoOff = h.controllers.autoOff();
    const int minutes = autoOff.minutes();
    const int secondsLeft = autoOff.secondsLeft();
    // The upper bound ties the seconds to the choice: 5 minutes allow 0 to 300 seconds, and no
    // minutes allow only 0. Once the time has run out, nothing may be left.
    if (minutes < 0 || minutes > AutoOffController::MaxMinutes || secondsLeft < 0 ||
        secondsLeft > minutes * 60 || (autoOff.ranOut() && secondsLeft != 0))
        return fail("auto-off", QStringLiteral("%1 min, %2 s left, %3")
                                    .arg(minutes)
                                    .arg(secondsLeft)
                                    .arg(autoOff.ranOut() ? "ran out" : "running"));
    if (autoOff.timer().isActive() != (minutes > 0 && !autoOff.ranOut()))
        return fail("timers", QStringLiteral("auto-off timer %1 at %2 min, %3")
                                  .arg(autoOff.timer().isActive() ? "running" : "stopped")
                                  .arg(minutes)
                                  .arg(autoOff.ranOut() ? "ran out" : "running"));
    // Holds without a torch as well, where the level cannot be set but still has to be a valid
    // one.
    if (torch.level() < kDimmestTorchLevel || torch.level() > kFullTorchLevel)
        return fail("torch level", QStringLiteral("level %1 %").arg(torch.level()));

    // The second strip shows only while in use, once a menu or mode change has touched it (it
    // starts shown, under the light).
    if (!m_pristine && shown.secondPaletteVisible() && !light.secondPaletteOn())
        return fail("menu", QStringLiteral("the second strip shows with its palette off"));

    // Plain light is even in the picked colour; DISCO is even.
    if (mode == 0 &&
        !(light.bottomColor() == light.topColor() && light.bottomColor() == light.fillColor()))
        return fail("colours", QStringLiteral("plain light %1 / %2 with fill %3")
                                   .arg(hex(light.topColor()), hex(light.bottomColor()),
                                        hex(light.fillColor())));
    if (mode == 1 && light.bottomColor() != light.topColor())
        return fail("colours", QStringLiteral("DISCO uneven: %1 / %2")
                                   .arg(hex(light.topColor()), hex(light.bottomColor())));
    // The layout's colours are reduced to 8 bits a channel by rgba() before they are compared,
    // alpha included.
    if (shown.fillColor().rgba() != light.fillColor() ||
        shown.bottomColor().rgba() != light.bottomColor() ||
        shown.topColor().rgba() != light.topColor())
        return fail("colours", QStringLiteral("the layout's colours differ from the light's"));
    return std::nullopt;
}

// For the events that ask for a definite result, checks that the result is there, whatever the
// state was before. Events with no case here pass.
std::optional<FuzzFailure> FuzzInvariants::checkRequests(const FuzzEvent &e, const FuzzHarness &h,
                                                         const Seen &now) const
{
    // Builds its text only when a case fails.
    const auto torchState = [&] {
        return QStringLiteral("switch %1, LED %2, knob %3 after %4")
            .arg(QLatin1String(now.switchOn ? "on" : "off"),
                 QLatin1String(now.led ? "lit" : "dark"))
            .arg(now.knob)
            .arg(e.describe());
    };
    switch (e.kind) {
    // Example at knob 3 with the switch on: a dark LED fails while the sequencer's phase is lit
    // and passes while it is dark. A lit LED passes in either phase, but never with the switch
    // off.
    case FuzzEvent::Kind::FollowLed:
        // The bulb shows what the LED does: dark with the switch off, lit with it on, but in a
        // blink's dark phase.
        if (m_flash &&
            (now.switchOn ? !now.led && (now.knob == 0 ||
                                         h.controllers.torch().blink().phase() == BlinkPhase::Lit)
                          : now.led))
            return fail("the bulb follows the LED", torchState());
        break;
    case FuzzEvent::Kind::SwitchOn: {
        // The request names the knob's place itself: steady light or SOS, wherever the knob stood.
        // That much must happen even without a torch, while the switch only has to be on with one.
        // The LED is required lit only for steady light.
        const int knob = e.flag ? BlinkSequencer::SosPosition : 0;
        if (now.knob != knob || (m_flash && !now.switchOn) || (m_flash && knob == 0 && !now.led))
            return fail("switch on", torchState());
        break;
    }
    case FuzzEvent::Kind::SwitchOff:
        // Switching off must leave the knob where it was, unlike switching on, which moves it.
        if (now.switchOn || (m_flash && now.led) || now.knob != m_seen.knob)
            return fail("switch off", torchState());
        break;
    case FuzzEvent::Kind::SetLevel: {
        // Without a torch the request must change nothing, so the level before the event is the
        // one wanted.
        const int want = m_flash ? clampTorchLevel(e.steps) : m_seen.level;
        if (now.level != want)
            return fail("torch level", QStringLiteral("level %1 after %2, want %3")
                                           .arg(now.level)
                                           .arg(e.describe())
                                           .arg(want));
        break;
    }
    case FuzzEvent::Kind::SetMinutes:
    case FuzzEvent::Kind::Activity: {
        // The time starts again, from the choice.
        const int minutes = e.kind == FuzzEvent::Kind::SetMinutes
                                ? std::clamp(e.steps, 0, AutoOffController::MaxMinutes)
                                : m_seen.minutes;
        // A choice of 3 must leave 180 seconds, and -5 is clamped to 0 and leaves none. Activity
        // keeps the choice and fills the time up again, also after it ran out, so ranOut must be
        // cleared in either case.
        if (now.minutes != minutes || now.ranOut || now.secondsLeft != minutes * 60)
            return fail("auto-off", QStringLiteral("%1 min, %2 s left, %3 after %4")
                                        .arg(now.minutes)
                                        .arg(now.secondsLeft)
                                        .arg(QLatin1String(now.ranOut ? "ran out" : "running"))
                                        .arg(e.describe()));
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

// Compares the five colours before and after the event and asks whether this event had the right
// to change them. The clock may change colours too, so a change without a pick is refused only for
// the fill.
std::optional<FuzzFailure> FuzzInvariants::checkColors(const FuzzEvent &e, const Seen &now) const
{
    const bool picks = e.picks();
    const std::array<QRgb, 5> before{m_seen.fill, m_seen.bottom, m_seen.top, m_seen.primary,
                                     m_seen.secondary};
    const std::array<QRgb, 5> after{now.fill, now.bottom, now.top, now.primary, now.secondary};
    const auto change = [&] {
        return QStringLiteral("fill %1 -> %2, bottom %3 -> %4, top %5 -> %6")
            .arg(hex(before[0]), hex(after[0]), hex(before[1]), hex(after[1]), hex(before[2]),
                 hex(after[2]));
    };
    // It is the menu before the event that counts: a press picks first and shows the menu
    // afterwards, so the press that opens a hidden menu must leave the colours as they were.
    if (picks && !m_seen.menu && before != after)
        return fail("no pick while hidden", change());
    // Only for the pointer, since a key step has no point. A point in either strip is enough to
    // permit a change.
    if (e.isPointer() && !inside(e.inMain, e.stripSize) && !inside(e.inSecond, e.stripSize) &&
        before != after)
        return fail("pick outside the strips", change());
    // The fill records main-strip picks only.
    if (now.fill != m_seen.fill && !(picks && m_seen.menu))
        return fail("fill only by a pick", change());
    // Again by the state before the event: a pick may move the secondary colour only if the second
    // palette was in use when it came.
    if (picks && now.secondary != m_seen.secondary && !m_seen.secondPaletteOn)
        return fail("second strip off", change());
    return std::nullopt;
}

// Works on the commands the event added to the fake torch's log. The first switch checks their
// number and kind and prepares the blink model, the Advance block then follows the blink edges one
// by one, and the end compares the LED with the switch.
std::optional<FuzzFailure> FuzzInvariants::checkTorch(const FuzzEvent &e, const FuzzHarness &h,
                                                      const Seen &now)
{
    const auto &commands = h.fake.torch->commands;
    // Looks at the whole log, not just the new part: such a device must never have been sent
    // anything.
    if (!m_flash && (now.switchOn || !commands.isEmpty()))
        return fail(
            "torch",
            QStringLiteral("a device without a torch got %1 commands").arg(commands.size()));
    const qsizetype added = commands.size() - m_seen.commands;

    switch (e.kind) {
    case FuzzEvent::Kind::LightClick:
        // A click sends exactly one command, and it must say the same as the switch.
        if (m_flash && (added != 1 || (commands.last().mode == TorchMode::On) != now.switchOn))
            return fail("torch", QStringLiteral("the switch click sent %1 commands").arg(added));
        // While the switch is off the sequencer's ticks send nothing, so the next edge seen may
        // come several periods after the last one. The flag makes checkBlinkEdge() accept a
        // multiple of the period until an edge is seen again.
        m_periodsMayPass = true;
        m_lastCommandFromTick = false;
        break;
    case FuzzEvent::Kind::KnobClick:
        if (now.knob == 0) {
            // In steady light the sequencer rests in its dark phase with no edge to measure from.
            // The LED may have been caught dark in a blink, so a torch that is on must be sent one
            // On command.
            m_phase = BlinkPhase::Dark;
            m_lastEdgeMs.reset();
            const qsizetype want = now.switchOn ? 1 : 0;
            if (added != want || (want && commands.last().mode != TorchMode::On))
                return fail("torch", QStringLiteral("steady light sent %1 commands").arg(added));
            if (want)
                m_lastCommandFromTick = false;
        } else {
            // Turning to a rate leaves the LED as it is until the first tick. The phase is not
            // reset here, as a turn from one rate to the next keeps it.
            if (added != 0)
                return fail("torch", QStringLiteral("a knob turn sent %1 commands").arg(added));
            if (now.knob == BlinkSequencer::SosPosition)
                m_patternPos = 0;
            // The period starts at the click.
            m_lastEdgeMs = h.fake.clock.now();
            // Example: a click at 10000 ms to position 2 with the switch on makes the next edge
            // due at exactly 11000 ms. With the switch off the ticks pass unseen, so a multiple is
            // accepted.
            m_nextInMs = kKnobMs[now.knob];
            m_periodsMayPass = !now.switchOn;
            // The lowest value means no stall: the period now starts at this click, so an earlier
            // stall no longer excuses its timing.
            m_stallEndMs = std::numeric_limits<qint64>::min();
        }
        break;
    case FuzzEvent::Kind::SwitchOn: {
        // One On command or none is accepted, but no other kind. Whether the LED had to end up lit
        // is judged in checkRequests().
        if (added > 1 || (added == 1 && commands.last().mode != TorchMode::On))
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands, the last %3")
                            .arg(e.describe())
                            .arg(added)
                            .arg(commands.isEmpty() || commands.last().mode == TorchMode::On
                                     ? "on"
                                     : "off"));
        // As the knob clicks that took it there.
        if (now.knob != m_seen.knob) {
            if (now.knob == 0) {
                m_phase = BlinkPhase::Dark;
                m_lastEdgeMs.reset();
            } else {
                if (now.knob == BlinkSequencer::SosPosition)
                    m_patternPos = 0;
                m_lastEdgeMs = h.fake.clock.now();
                m_nextInMs = kKnobMs[now.knob];
                m_periodsMayPass = !now.switchOn;
                m_stallEndMs = std::numeric_limits<qint64>::min();
            }
        }
        // As a click on the bulb.
        if (now.switchOn != m_seen.switchOn)
            m_periodsMayPass = true;
        if (added > 0)
            m_lastCommandFromTick = false;
        // Lit by it with the knob at a rate: the signal's first lit step began as the LED lit,
        // and lasts its own length from then.
        if (now.switchOn && now.knob != 0 && added == 1 && now.led) {
            // Has to come after the knob's block, as it replaces the values set there. For SOS the
            // first symbol has begun, so the position is 1 already and the next edge ends that
            // symbol: a dot lit at 2000 ms must go dark at 2500 ms.
            m_phase = BlinkPhase::Lit;
            m_lastEdgeMs = h.fake.clock.now();
            m_periodsMayPass = false;
            m_stallEndMs = std::numeric_limits<qint64>::min();
            if (now.knob == BlinkSequencer::SosPosition) {
                m_patternPos = 1;
                m_nextInMs = BlinkSequencer::SosPattern[0] == '-' ? kDashMs : kDotMs;
            } else {
                m_nextInMs = kKnobMs[now.knob];
            }
        }
        break;
    }
    case FuzzEvent::Kind::SwitchOff:
        // None or one Off command; anything else sent by a switch-off is a failure.
        if (added > 1 || (added == 1 && commands.last().mode != TorchMode::Off))
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands").arg(e.describe()).arg(added));
        if (now.switchOn != m_seen.switchOn)
            m_periodsMayPass = true;
        if (added > 0)
            m_lastCommandFromTick = false;
        break;
    case FuzzEvent::Kind::FollowLed:
        // Following the LED only reads it and adapts the switch, so it may not send a command
        // itself.
        if (added != 0)
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands").arg(e.describe()).arg(added));
        // The switch taken on or off: the ticks meanwhile went unseen.
        if (now.switchOn != m_seen.switchOn)
            m_periodsMayPass = true;
        break;
    case FuzzEvent::Kind::OutsideLed:
        if (added != 0)
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands").arg(e.describe()).arg(added));
        // From here until the LED is read back or commanded, it may disagree with the switch, and
        // the comparison at the end is suspended.
        m_outside = true;
        m_lastCommandFromTick = false; // the LED is no longer as the last tick left it
        break;
    case FuzzEvent::Kind::Stall:
        // The clock already stands at the stall's end, and checkBlinkEdge() uses this moment to
        // leave out the late ticks. Falling through then requires that the stall itself sent
        // nothing, since overdue ticks wait for the next advance.
        m_stallEndMs = h.fake.clock.now();
        [[fallthrough]];
    default:
        // Every event without a case above must leave the torch alone, a new level included; only
        // an advance may add commands, and those are followed below.
        if (e.kind != FuzzEvent::Kind::Advance && added != 0)
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands").arg(e.describe()).arg(added));
        break;
    }
    if (e.kind == FuzzEvent::Kind::Advance) {
        // The auto-off time up in this span: its switch-off is the span's last command, after
        // the blink edges before it, and the torch stays dark.
        qsizetype edges = commands.size();
        // The state the blink edges came in: up to the time up, the switch as it was before.
        Seen during = now;
        if (now.ranOut && !m_seen.ranOut) {
            during.switchOn = m_seen.switchOn;
            if (now.switchOn)
                return fail("auto-off", QStringLiteral("the time is up and the switch is on"));
            if (m_flash && now.led)
                return fail("auto-off", QStringLiteral("the time is up and the LED is lit"));
            // A switch-off command unless the LED, switched from outside, was dark already; one
            // too for a LED lit from outside with the switch off.
            const bool offSent =
                commands.size() > m_seen.commands && commands.last().mode == TorchMode::Off;
            // A change from outside excuses the missing command, as the LED may have been dark
            // already.
            if (m_seen.switchOn && !offSent && !m_outside)
                return fail("auto-off", QStringLiteral("the time is up and the torch lit"));
            // Example: the log grows from 10 to 13 entries and the last is the time's switch-off,
            // so only entries 10 and 11 are followed as blink edges. If the switch was off and
            // nothing changed the LED from outside, the command stays in the range and
            // checkBlinkEdge() refuses it.
            if (offSent && (m_seen.switchOn || m_outside))
                --edges;
            m_outside = false; // the switch-off read the LED back
        }
        // Oldest first, since each edge is measured from the one before it and moves the model on.
        for (qsizetype i = m_seen.commands; i < edges; ++i) {
            if (auto f =
                    checkBlinkEdge(commands[i].atMs, commands[i].mode == TorchMode::On, during))
                return f;
        }
        // As a click on the bulb: the sequencer runs on, dark.
        if (now.ranOut && !m_seen.ranOut && m_seen.switchOn) {
            // Must stay after the loop: each edge checked there sets both flags the other way.
            m_periodsMayPass = true;
            m_lastCommandFromTick = false;
        }
    }

    // Read back or commanded since a change from outside, the LED is as the switch says again.
    switch (e.kind) {
    case FuzzEvent::Kind::LightClick:
    case FuzzEvent::Kind::FollowLed:
    case FuzzEvent::Kind::SwitchOn:
    case FuzzEvent::Kind::SwitchOff:
        m_outside = false;
        break;
    default:
        // The change from outside gets here too, but with no command added, so the mark it has
        // just set survives.
        if (added > 0)
            m_outside = false;
        break;
    }

    // The LED agrees with the switch.
    if (m_flash && !m_outside) {
        if (!now.switchOn && now.led)
            return fail("torch follows the switch", QStringLiteral("lit with the switch off"));
        if (now.switchOn && now.knob == 0 && !now.led)
            return fail("torch follows the switch", QStringLiteral("dark in steady light"));
        // The phase says something about the LED only if a tick set it last. A click on the bulb
        // lights the LED at once, even while the sequencer is in its dark phase, and the two agree
        // again from the next edge.
        if (now.switchOn && now.knob != 0 && now.led != (m_phase == BlinkPhase::Lit) &&
            m_lastCommandFromTick)
            return fail(
                "torch follows the switch",
                QStringLiteral("torch %1 in the %2 phase")
                    .arg(now.led ? "lit" : "dark", m_phase == BlinkPhase::Lit ? "lit" : "dark"));
    }
    return std::nullopt;
}

// Takes one recorded command as a blink edge: first checks that it may come now and in this
// direction, then moves the model on to what the next edge must be. The state passed in is the one
// the edge came in, which differs from the present one when the auto-off time ended in the same
// span.
std::optional<FuzzFailure> FuzzInvariants::checkBlinkEdge(qint64 atMs, bool on, const Seen &now)
{
    if (!now.switchOn)
        return fail(
            "torch follows the switch",
            QStringLiteral("a blink tick switched the torch %1 at %2 ms with the switch off")
                .arg(on ? "on" : "off")
                .arg(atMs));
    if (now.knob == 0)
        return fail("blink timing",
                    QStringLiteral("a blink edge at %1 ms in steady light").arg(atMs));
    // Edges must alternate: On is right only from the dark phase and Off only from the lit one.
    if (on != (m_phase == BlinkPhase::Dark))
        return fail(
            "blink timing",
            QStringLiteral("the torch went %1 twice, at %2 ms").arg(on ? "on" : "off").arg(atMs));
    // The gap is measured only if the last edge came later than the end of a stall. With a stall
    // ending at 7000 ms, an overdue edge delivered at 7000 ms goes unmeasured, and so does the one
    // after it; from the first edge past 7000 ms on, the gaps count again.
    if (m_lastEdgeMs && *m_lastEdgeMs > m_stallEndMs) {
        const qint64 gap = atMs - *m_lastEdgeMs;
        // With a period of 1000 ms and the last edge seen at 5000 ms, the next must normally come
        // at 6000 ms. If periods may have passed unseen, 8000 ms is right as well, but 8200 ms is
        // not.
        const bool right = m_periodsMayPass ? gap > 0 && gap % m_nextInMs == 0 : gap == m_nextInMs;
        if (!right)
            return fail("blink timing",
                        QStringLiteral("edge at %1 ms, %2 ms after the last; want %3%4 ms")
                            .arg(atMs)
                            .arg(gap)
                            .arg(m_periodsMayPass ? "a multiple of " : "")
                            .arg(m_nextInMs));
    }
    if (now.knob == BlinkSequencer::SosPosition) {
        // The position is that of the next symbol to light. It moves on as a symbol lights, so
        // after the last one it equals the pattern's length and stays there through the long gap.
        // It returns to 0 only when the next pass lights up, and the sequencer's own position has
        // to follow the same steps.
        if (on) {
            if (m_patternPos == kPatternLength)
                m_patternPos = 0;
            const char symbol = BlinkSequencer::SosPattern[std::size_t(m_patternPos++)];
            m_nextInMs = symbol == '-' ? kDashMs : kDotMs;
        } else {
            m_nextInMs = m_patternPos == kPatternLength ? kPassGapMs : kGapMs;
        }
    } else {
        // At an ordinary rate the lit and the dark half are equally long, so both directions share
        // one value.
        m_nextInMs = kKnobMs[now.knob];
    }
    m_phase = on ? BlinkPhase::Lit : BlinkPhase::Dark;
    m_lastEdgeMs = atMs;
    // With an edge just seen, the next one is due after exactly one step, and the LED is again as
    // a tick left it.
    m_periodsMayPass = false;
    m_lastCommandFromTick = true;
    return std::nullopt;
}

// Compares the sequencer's own state with what its commands implied. It relies on checkTorch()
// having taken in this event's commands already.
std::optional<FuzzFailure> FuzzInvariants::checkModel(const FuzzHarness &h, const Seen &now) const
{
    const BlinkSequencer &blink = h.controllers.torch().blink();
    if (!m_flash)
        return std::nullopt; // no edges to follow; the phase stays unseen
    if (blink.phase() != m_phase)
        return fail("blink timing", QStringLiteral("the sequencer is %1, its edges say %2")
                                        .arg(blink.phase() == BlinkPhase::Lit ? "lit" : "dark",
                                             m_phase == BlinkPhase::Lit ? "lit" : "dark"));
    // The position in the pattern has a meaning only at the SOS position, so it is left out at the
    // others.
    if (now.knob == BlinkSequencer::SosPosition && blink.patternPosition() != m_patternPos)
        return fail("blink timing", QStringLiteral("SOS at symbol %1, its edges say %2")
                                        .arg(blink.patternPosition())
                                        .arg(m_patternPos));
    return std::nullopt;
}

// What the layout shows follows the state: every change is announced by its group's signal. A
// handler publishes once, so it announces nothing that did not change; the clock may change a
// value and change it back within one step (a blink of two colours), announcing both.
std::optional<FuzzFailure> FuzzInvariants::checkPublished(const FuzzEvent &e, const Seen &now) const
{
    // Each row below pairs a signal with the values it announces, and counts how often it came
    // since the last snapshot.
    const Seen &was = m_seen;
    struct Group {
        const char *signal;
        bool changed;
        int emitted;
        bool onlyWhenChanged; // the values read here cover all the group announces
    };
    // A value may belong to more than one row: running out must be announced by both
    // timeLeftChanged and ranOutChanged. A new value in the snapshot that the layout shows needs a
    // place in a row here, or its signal goes unchecked.
    const Group groups[] = {
        {"litChanged", now.switchOn != was.switchOn, now.emitted.lit - was.emitted.lit, true},
        {"blinkRateChanged", now.knob != was.knob || now.rateLabelInFront != was.rateLabelInFront,
         now.emitted.blinkRate - was.emitted.blinkRate, true},
        {"modeChanged", now.mode != was.mode, now.emitted.mode - was.emitted.mode, true},
        {"colorsChanged", now.fill != was.fill || now.bottom != was.bottom || now.top != was.top,
         now.emitted.colors - was.emitted.colors, true},
        {"secondPaletteChanged",
         now.secondShown != was.secondShown || now.secondInFront != was.secondInFront,
         now.emitted.secondPalette - was.emitted.secondPalette, true},
        {"activeEffectChanged", now.activeEffect != was.activeEffect,
         now.emitted.activeEffect - was.emitted.activeEffect, true},
        // The parameters past the eighth are not read here.
        {"effectChanged", now.effectA != was.effectA || now.effectB != was.effectB,
         now.emitted.effect - was.emitted.effect, false},
        {"shownChanged", now.menu != was.menu, now.emitted.shown - was.emitted.shown, true},
        {"levelChanged", now.level != was.level, now.emitted.level - was.emitted.level, true},
        {"choiceChanged", now.minutes != was.minutes, now.emitted.choice - was.emitted.choice,
         true},
        {"timeLeftChanged", now.secondsLeft != was.secondsLeft || now.ranOut != was.ranOut,
         now.emitted.timeLeft - was.emitted.timeLeft, true},
        {"ranOutChanged", now.ranOut != was.ranOut, now.emitted.ranOut - was.emitted.ranOut, true},
    };
    for (const Group &g : groups) {
        // A missing signal is a failure after any event, time steps included, but more than one
        // emission for a change is accepted.
        if (g.changed && g.emitted == 0)
            return fail("published", QStringLiteral("%1 not emitted for a change after %2")
                                         .arg(QLatin1String(g.signal), e.describe()));
        // Example: a click on the phone that emits colorsChanged while all three colours stay
        // equal fails here, while the same emission during an advance passes.
        if (!g.changed && g.emitted != 0 && g.onlyWhenChanged && !e.isTimeStep())
            return fail("published",
                        QStringLiteral("%1 emitted %2 times, nothing changed, after %3")
                            .arg(QLatin1String(g.signal))
                            .arg(g.emitted)
                            .arg(e.describe()));
    }
    return std::nullopt;
}

} // namespace lumiko
