#include "FuzzInvariants.h"

#include "FuzzHarness.h"
#include "Phrases.h"

#include <cmath>

namespace lumiko {

namespace {
// The knob's positions: label key and half-period in ms (SOS: its first, a dot).
constexpr const char *kKnobKeys[BlinkSequencer::Positions] = {"0S", "05S", "1S", "2S",
                                                              "3S", "4S",  "5S", "SOS"};
constexpr int kKnobMs[BlinkSequencer::Positions] = {0, 500, 1000, 2000, 3000, 4000, 5000, 500};
constexpr int kDotMs = 500, kDashMs = 1200, kGapMs = 500, kPassGapMs = 1200;
constexpr int kPatternLength = int(BlinkSequencer::SosPattern.size());

FuzzFailure fail(const char *rule, const QString &detail)
{
    return {QLatin1String(rule), detail};
}

QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// Strictly inside a strip, as a pick requires; false for NaN.
bool inside(QPointF p, QSizeF size)
{
    const float x = float(p.x()), y = float(p.y());
    return 0 < x && x < size.width() && 0 < y && y < size.height();
}
} // namespace

FuzzInvariants::FuzzInvariants(const FuzzCase &c, const FuzzHarness &h)
    : m_flash(c.flash),
      m_lang(c.lang == QLatin1String("pl") || c.lang == QLatin1String("po") ? QStringLiteral("pl")
                                                                            : QStringLiteral("en"))
{
    for (int m = 0; m < LightModeCount; ++m)
        m_modeNames[std::size_t(m)] =
            h.form.TranslateLang(QLatin1String(LightModes[std::size_t(m)].nameKey));
    for (int k = 0; k < BlinkSequencer::Positions; ++k)
        m_knobLabels[std::size_t(k)] = h.form.TranslateLang(QLatin1String(kKnobKeys[k]));
    m_on = h.form.TranslateLang(QStringLiteral("ON"));
    m_off = h.form.TranslateLang(QStringLiteral("OFF"));
    m_seen = read(h);
}

FuzzInvariants::Seen FuzzInvariants::read(const FuzzHarness &h)
{
    const ScreenLight &light = h.form.light();
    Seen s;
    s.mode = light.LightMode();
    s.knob = h.form.blink().KnobPosition();
    s.switchOn = h.form.torchSwitch().TorchOn();
    s.menu = h.form.menuVisible();
    s.secondPaletteOn = light.secondPaletteOn();
    s.fill = light.fillColor();
    s.color = light.color();
    s.color1 = light.color1();
    s.primary = light.primaryColor();
    s.secondary = light.secondaryColor();
    s.commands = h.fake.torch->commands.size();
    return s;
}

std::optional<FuzzFailure> FuzzInvariants::checkStart(const FuzzHarness &h)
{
    if (h.form.phrases()->lang() != m_lang)
        return fail("language", QStringLiteral("the phrases are in \"%1\", not \"%2\"")
                                    .arg(h.form.phrases()->lang(), m_lang));
    if (m_modeNames[0].isEmpty() || m_on.isEmpty())
        return fail("language", QStringLiteral("a label has no text"));
    return checkState(h);
}

std::optional<FuzzFailure> FuzzInvariants::check(const FuzzEvent &e, const FuzzHarness &h)
{
    const Seen now = read(h);
    if (e.kind == FuzzEvent::Kind::HideClick || e.kind == FuzzEvent::Kind::PointerDown ||
        e.kind == FuzzEvent::Kind::ShowMenu || e.kind == FuzzEvent::Kind::ScreenClick)
        m_pristine = false;

    std::optional<FuzzFailure> f = checkState(h);
    if (!f) {
        // The menu follows only its own events.
        bool menu = m_seen.menu;
        if (e.kind == FuzzEvent::Kind::HideClick)
            menu = false;
        else if (e.kind == FuzzEvent::Kind::PointerDown)
            menu = true;
        else if (e.kind == FuzzEvent::Kind::ShowMenu)
            menu = e.flag;
        if (now.menu != menu)
            f = fail("menu", QStringLiteral("menu %1 after the event").arg(now.menu));
        // Showing or hiding the menu takes the second strip along while it is in use.
        const bool menuEvent = e.kind == FuzzEvent::Kind::HideClick ||
                               e.kind == FuzzEvent::Kind::PointerDown ||
                               e.kind == FuzzEvent::Kind::ShowMenu;
        if (!f && menuEvent && h.form.iColor2Visible() != (now.menu && now.secondPaletteOn))
            f = fail("menu", QStringLiteral("the second strip is %1 with the menu %2")
                                 .arg(h.form.iColor2Visible() ? "shown" : "hidden",
                                      now.menu ? "shown" : "hidden"));
    }
    if (!f && e.kind == FuzzEvent::Kind::ScreenClick && now.mode != (m_seen.mode + 1) % 21)
        f = fail("mode cycle", QStringLiteral("mode %1 after %2").arg(now.mode).arg(m_seen.mode));
    if (!f && e.kind == FuzzEvent::Kind::KnobClick && now.knob != (m_seen.knob + 1) % 8)
        f = fail("knob cycle", QStringLiteral("knob %1 after %2").arg(now.knob).arg(m_seen.knob));
    if (!f)
        f = checkColours(e, now);
    if (!f)
        f = checkTorch(e, h, now);
    if (!f)
        f = checkModel(h, now);
    m_seen = now;
    return f;
}

std::optional<FuzzFailure> FuzzInvariants::checkState(const FuzzHarness &h) const
{
    const TForm1 &form = h.form;
    const ScreenLight &light = form.light();
    const int mode = light.LightMode();
    const int knob = form.blink().KnobPosition();
    if (mode < 0 || mode >= LightModeCount)
        return fail("mode range", QStringLiteral("light mode %1").arg(mode));
    if (knob < 0 || knob >= BlinkSequencer::Positions)
        return fail("knob range", QStringLiteral("knob position %1").arg(knob));
    if (form.knobAngle() != knob * 45.0)
        return fail("knob angle",
                    QStringLiteral("angle %1 at position %2").arg(form.knobAngle()).arg(knob));
    const LightModeSpec &modeRow = LightModes[std::size_t(mode)];

    // Labels in the run's language, naming the state they stand for.
    if (form.tkScreenText() != m_modeNames[std::size_t(mode)])
        return fail("labels",
                    QStringLiteral("mode %1 reads \"%2\"").arg(mode).arg(form.tkScreenText()));
    if (form.tkSMigText() != m_knobLabels[std::size_t(knob)])
        return fail("labels",
                    QStringLiteral("knob %1 reads \"%2\"").arg(knob).arg(form.tkSMigText()));
    if (form.tkLightText() != (form.torchSwitch().TorchOn() ? m_on : m_off))
        return fail("labels", QStringLiteral("the bulb reads \"%1\"").arg(form.tkLightText()));

    // At most one effect on, the mode's own; every parameter in its range, fixed ones fixed.
    int enabled = 0;
    for (const Effect &effect : light.effects()) {
        const EffectSpec &entry = effect.entry();
        if (effect.isEnabled()) {
            ++enabled;
            if (!modeRow.effect || *modeRow.effect != effect.id())
                return fail(
                    "effects",
                    QStringLiteral("%1 is on in mode %2").arg(QLatin1String(entry.name)).arg(mode));
        }
        for (int i = 0; i < entry.parameterCount; ++i) {
            const ParameterSpec &p = entry.parameters[std::size_t(i)];
            const float v = effect.value(i);
            if (std::isnan(v) || v < p.min || v > p.max)
                return fail("parameter range",
                            QStringLiteral("%1.%2 = %3 outside %4 .. %5")
                                .arg(QLatin1String(entry.name), QLatin1String(p.name))
                                .arg(double(v))
                                .arg(double(p.min))
                                .arg(double(p.max)));
            if (i >= entry.animatedCount && v != p.initial)
                return fail("parameter range",
                            QStringLiteral("fixed %1.%2 moved to %3")
                                .arg(QLatin1String(entry.name), QLatin1String(p.name))
                                .arg(double(v)));
        }
    }
    if (enabled != (modeRow.effect ? 1 : 0))
        return fail("effects", QStringLiteral("%1 effects on in mode %2").arg(enabled).arg(mode));
    if (form.activeEffect() != (modeRow.effect ? int(*modeRow.effect) : -1))
        return fail("effects", QStringLiteral("the layout shows effect %1 in mode %2")
                                   .arg(form.activeEffect())
                                   .arg(mode));
    for (const QVector4D &v : {form.effectA(), form.effectB()}) {
        for (int i = 0; i < 4; ++i) {
            if (std::isnan(v[i]))
                return fail("parameter range", QStringLiteral("the layout gets NaN"));
        }
    }

    // Timers armed as the mode and the knob say.
    const Timer &efekt = form.efekt();
    if (efekt.isActive() != modeRow.timerRuns || efekt.interval() != modeRow.intervalMs)
        return fail("timers", QStringLiteral("effect timer %1 at %2 ms in mode %3")
                                  .arg(efekt.isActive() ? "running" : "stopped")
                                  .arg(efekt.interval())
                                  .arg(mode));
    const Timer &mig = form.mig();
    const bool migRight =
        knob == 0 ? !mig.isActive()
                  : mig.isActive() && (knob == BlinkSequencer::SosPosition
                                           ? mig.interval() == kDotMs || mig.interval() == kDashMs
                                           : mig.interval() == kKnobMs[knob]);
    if (!migRight)
        return fail("timers", QStringLiteral("blink timer %1 at %2 ms at knob %3")
                                  .arg(mig.isActive() ? "running" : "stopped")
                                  .arg(mig.interval())
                                  .arg(knob));

    // The second strip shows only while in use, once a menu or mode change has touched it (it
    // starts shown, under the light).
    if (!m_pristine && form.iColor2Visible() && !light.secondPaletteOn())
        return fail("menu", QStringLiteral("the second strip shows with its palette off"));

    // Plain light is even in the picked colour; DISCO is even.
    if (mode == 0 && !(light.color() == light.color1() && light.color() == light.fillColor()))
        return fail("colours",
                    QStringLiteral("plain light %1 / %2 with fill %3")
                        .arg(hex(light.color1()), hex(light.color()), hex(light.fillColor())));
    if (mode == 1 && light.color() != light.color1())
        return fail(
            "colours",
            QStringLiteral("DISCO uneven: %1 / %2").arg(hex(light.color1()), hex(light.color())));
    if (form.fillColor().rgba() != light.fillColor() || form.color().rgba() != light.color() ||
        form.color1().rgba() != light.color1())
        return fail("colours", QStringLiteral("the layout's colours differ from the light's"));
    return std::nullopt;
}

std::optional<FuzzFailure> FuzzInvariants::checkColours(const FuzzEvent &e, const Seen &now) const
{
    const bool picks = e.kind == FuzzEvent::Kind::PointerMove;
    const std::array<QRgb, 5> before{m_seen.fill, m_seen.color, m_seen.color1, m_seen.primary,
                                     m_seen.secondary};
    const std::array<QRgb, 5> after{now.fill, now.color, now.color1, now.primary, now.secondary};
    const auto change = [&] {
        return QStringLiteral("fill %1 -> %2, bottom %3 -> %4, top %5 -> %6")
            .arg(hex(before[0]), hex(after[0]), hex(before[1]), hex(after[1]), hex(before[2]),
                 hex(after[2]));
    };
    if (picks && !m_seen.menu && before != after)
        return fail("no pick while hidden", change());
    if (picks && !inside(e.inMain, e.mainSize) && !inside(e.inSecond, e.secondSize) &&
        before != after)
        return fail("pick outside the strips", change());
    // The fill records main-strip picks only.
    if (now.fill != m_seen.fill && !(picks && m_seen.menu))
        return fail("fill only by a pick", change());
    if (picks && now.secondary != m_seen.secondary && !m_seen.secondPaletteOn)
        return fail("second strip off", change());
    return std::nullopt;
}

std::optional<FuzzFailure> FuzzInvariants::checkTorch(const FuzzEvent &e, const FuzzHarness &h,
                                                      const Seen &now)
{
    const auto &commands = h.fake.torch->commands;
    if (h.form.torchLit() != now.switchOn)
        return fail("torch", QStringLiteral("the bulb shows %1 with the switch %2")
                                 .arg(h.form.torchLit())
                                 .arg(now.switchOn));
    if (!m_flash && (now.switchOn || !commands.isEmpty()))
        return fail(
            "torch",
            QStringLiteral("a device without a torch got %1 commands").arg(commands.size()));
    const qsizetype added = commands.size() - m_seen.commands;

    switch (e.kind) {
    case FuzzEvent::Kind::LightClick:
        if (m_flash && (added != 1 || (commands.last().mode == TorchMode::On) != now.switchOn))
            return fail("torch", QStringLiteral("the switch click sent %1 commands").arg(added));
        m_periodsMayPass = true;
        m_lastCommandFromTick = false;
        break;
    case FuzzEvent::Kind::KnobClick:
        if (now.knob == 0) {
            m_phase = BlinkPhase::Dark;
            m_lastEdgeMs.reset();
            const qsizetype want = now.switchOn ? 1 : 0;
            if (added != want || (want && commands.last().mode != TorchMode::On))
                return fail("torch", QStringLiteral("steady light sent %1 commands").arg(added));
            if (want)
                m_lastCommandFromTick = false;
        } else {
            if (added != 0)
                return fail("torch", QStringLiteral("a knob turn sent %1 commands").arg(added));
            if (now.knob == BlinkSequencer::SosPosition)
                m_patternPos = 0;
            // The period starts at the click.
            m_lastEdgeMs = h.fake.clock.now();
            m_nextInMs = kKnobMs[now.knob];
            m_periodsMayPass = !now.switchOn;
            m_stallEndMs = std::numeric_limits<qint64>::min();
        }
        break;
    case FuzzEvent::Kind::Stall:
        m_stallEndMs = h.fake.clock.now();
        [[fallthrough]];
    default:
        if (e.kind != FuzzEvent::Kind::Advance && added != 0)
            return fail("torch",
                        QStringLiteral("%1 sent %2 commands").arg(e.describe()).arg(added));
        break;
    }
    if (e.kind == FuzzEvent::Kind::Advance) {
        for (qsizetype i = m_seen.commands; i < commands.size(); ++i) {
            if (auto f = checkBlinkEdge(commands[i].atMs, commands[i].mode == TorchMode::On, now))
                return f;
        }
    }

    // The torch's last command agrees with the switch.
    if (!commands.isEmpty()) {
        const bool lastOn = commands.last().mode == TorchMode::On;
        if (!now.switchOn && lastOn)
            return fail("torch follows the switch", QStringLiteral("lit with the switch off"));
        if (now.switchOn && now.knob == 0 && !lastOn)
            return fail("torch follows the switch", QStringLiteral("dark in steady light"));
        if (now.switchOn && now.knob != 0 && lastOn != (m_phase == BlinkPhase::Lit) &&
            m_lastCommandFromTick)
            return fail(
                "torch follows the switch",
                QStringLiteral("torch %1 in the %2 phase")
                    .arg(lastOn ? "lit" : "dark", m_phase == BlinkPhase::Lit ? "lit" : "dark"));
    }
    return std::nullopt;
}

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
    if (on != (m_phase == BlinkPhase::Dark))
        return fail(
            "blink timing",
            QStringLiteral("the torch went %1 twice, at %2 ms").arg(on ? "on" : "off").arg(atMs));
    if (m_lastEdgeMs && *m_lastEdgeMs > m_stallEndMs) {
        const qint64 gap = atMs - *m_lastEdgeMs;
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
        if (on) {
            if (m_patternPos == kPatternLength)
                m_patternPos = 0;
            const char symbol = BlinkSequencer::SosPattern[std::size_t(m_patternPos++)];
            m_nextInMs = symbol == '-' ? kDashMs : kDotMs;
        } else {
            m_nextInMs = m_patternPos == kPatternLength ? kPassGapMs : kGapMs;
        }
    } else {
        m_nextInMs = kKnobMs[now.knob];
    }
    m_phase = on ? BlinkPhase::Lit : BlinkPhase::Dark;
    m_lastEdgeMs = atMs;
    m_periodsMayPass = false;
    m_lastCommandFromTick = true;
    return std::nullopt;
}

std::optional<FuzzFailure> FuzzInvariants::checkModel(const FuzzHarness &h, const Seen &now) const
{
    const BlinkSequencer &blink = h.form.blink();
    if (!m_flash)
        return std::nullopt; // no edges to follow; the phase stays unseen
    if (blink.phase() != m_phase)
        return fail("blink timing", QStringLiteral("the sequencer is %1, its edges say %2")
                                        .arg(blink.phase() == BlinkPhase::Lit ? "lit" : "dark",
                                             m_phase == BlinkPhase::Lit ? "lit" : "dark"));
    if (now.knob == BlinkSequencer::SosPosition && blink.PatternPos() != m_patternPos)
        return fail("blink timing", QStringLiteral("SOS at symbol %1, its edges say %2")
                                        .arg(blink.PatternPos())
                                        .arg(m_patternPos));
    return std::nullopt;
}

} // namespace lumiko
