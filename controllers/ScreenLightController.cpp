#include "ScreenLightController.h"

#include "Publishing.h"
#include "Timer.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cmath>
#include <limits>

namespace lumiko {

namespace {
const QString kPaletteArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/palette.png");
const QString kEffectShaders = QStringLiteral("qrc:/qt/qml/Lumiko/ui/effects/%1.frag.qsb");

// Narrowing a double beyond float's range is undefined; such a point is on no strip anyway,
// and NaN fails every inside test.
float coordinate(qreal v)
{
    return std::abs(v) <= std::numeric_limits<float>::max()
               ? float(v)
               : std::numeric_limits<float>::quiet_NaN();
}
// Read as PNG: a reader left to guess the format asks every image plugin installed first.
QImage readPalette()
{
    QImageReader reader(kPaletteArtwork, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

ScreenLightController::ScreenLightController(std::unique_ptr<Timer> effectTimer, std::uint32_t seed,
                                             QObject *parent)
    : QObject(parent), m_effectTimer(std::move(effectTimer)), m_light(*m_effectTimer, seed),
      m_palette(readPalette())
{
    // Not started at its rest interval: in plain light the tick changes nothing, and a light left
    // on for hours should not wake the phone 16 times a second for it. The first mode change starts
    // it.
    m_effectTimer->setInterval(ScreenLight::RestIntervalMs);
    m_effectTimer->setOnTimeout([this] {
        const PublishOnReturn publishing(*this);
        // Held, the mode waits where it is; in step, the signal paints the surface instead.
        if (!heldStill() && !inStep())
            m_light.tick();
    });
    // What the layout reads when it binds first; later changes are announced.
    const QSignalBlocker quiet(this);
    publish();
}

ScreenLightController::~ScreenLightController() = default;

QString ScreenLightController::modeName() const
{
    return QCoreApplication::translate("LightMode", m_light.currentMode().name);
}

void ScreenLightController::nextLightMode()
{
    const PublishOnReturn publishing(*this);
    m_light.advanceMode();
    // A mode chosen anew: where it flashes fast, the question is asked again.
    m_declined = false;
    Q_EMIT userActed();
}

void ScreenLightController::toggleScreenFollowsSignal()
{
    const PublishOnReturn publishing(*this);
    setScreenFollowsSignal(!m_followsSignal);
    Q_EMIT screenFollowsSignalChosen(m_followsSignal);
    Q_EMIT userActed();
}

void ScreenLightController::setScreenFollowsSignal(bool follows)
{
    const PublishOnReturn publishing(*this);
    m_followsSignal = follows;
    m_declined = false;
}

void ScreenLightController::setSignal(bool lit, qreal changesPerSecond)
{
    const PublishOnReturn publishing(*this);
    m_signalLit = lit;
    // Another signal chosen (another rate, the torch switched on to it): asked again.
    if (changesPerSecond != m_signalRate)
        m_declined = false;
    m_signalRate = std::max<qreal>(0, changesPerSecond);
}

void ScreenLightController::goOnFlashing()
{
    const PublishOnReturn publishing(*this);
    // A press is the user at work, asked or not.
    Q_EMIT userActed();
    if (!flashQuestionShown())
        return;
    m_fastAllowed = true;
    Q_EMIT fastFlashesAllowedChosen();
}

void ScreenLightController::keepStill()
{
    const PublishOnReturn publishing(*this);
    Q_EMIT userActed();
    if (!flashQuestionShown())
        return;
    m_declined = true;
}

void ScreenLightController::setFastFlashesAllowed(bool allowed)
{
    const PublishOnReturn publishing(*this);
    m_fastAllowed = allowed;
}

qreal ScreenLightController::screenChangesPerSecond() const
{
    if (inStep())
        return m_signalRate;
    const LightMode &mode = m_light.currentMode();
    const bool wholeScreen = mode.rule == TickRule::Disco || mode.rule == TickRule::TwoColorBlink;
    if (!wholeScreen || !mode.timerRuns)
        return 0;
    return 1000.0 / modeInterval(mode, m_light.reducedMotion());
}

bool ScreenLightController::flashesFast() const
{
    return screenChangesPerSecond() > 2 * MaxFlashesPerSecond;
}

bool ScreenLightController::heldStill() const
{
    // With less animation asked for, the screen changes at most at the calm rate: a mode is
    // slowed, a faster signal shown steady.
    if (m_light.reducedMotion())
        return screenChangesPerSecond() > CalmChangesPerSecond;
    return flashesFast() && (!m_fastAllowed || m_declined);
}

bool ScreenLightController::flashQuestionShown() const
{
    return flashesFast() && !m_light.reducedMotion() && !m_fastAllowed && !m_declined;
}

std::array<QRgb, 3> ScreenLightController::shownColors() const
{
    if (!inStep())
        return {m_light.fillColor(), m_light.bottomColor(), m_light.topColor()};
    // Held, the screen stays lit in the picked colour rather than flashing with the signal.
    constexpr QRgb kDark = 0xFF000000;
    const QRgb shown = m_signalLit || heldStill() ? m_light.fillColor() : kDark;
    return {m_light.fillColor(), shown, shown};
}

void ScreenLightController::setReducedMotion(bool reduced)
{
    const PublishOnReturn publishing(*this);
    m_light.setReducedMotion(reduced);
}

void ScreenLightController::setMenuShown(bool shown)
{
    const PublishOnReturn publishing(*this);
    m_menuShown = shown;
    m_light.showSecondPalette(shown);
}

// --- Colour picking ---

void ScreenLightController::pickAt(QPointF onMainStrip, QPointF onSecondStrip, QSizeF stripSize)
{
    pick(coordinate(onMainStrip.x()), coordinate(onMainStrip.y()), coordinate(onSecondStrip.x()),
         coordinate(onSecondStrip.y()), stripSize);
}

void ScreenLightController::stepAlongPalette(bool secondStrip, int steps, QSizeF stripSize)
{
    int &last = secondStrip ? m_secondKeyStep : m_mainKeyStep;
    last = std::clamp(last + steps, 0, PaletteKeySteps - 1);
    const float x = coordinate((last + 0.5) * stripSize.width() / PaletteKeySteps);
    const float y = coordinate(stripSize.height() / 2);
    const float away = -1; // off either strip: the other strip picks nothing
    if (secondStrip)
        pick(away, away, x, y, stripSize);
    else
        pick(x, y, away, away, stripSize);
}

void ScreenLightController::pick(float mainX, float mainY, float secondX, float secondY,
                                 QSizeF stripSize)
{
    const PublishOnReturn publishing(*this);
    if (!m_menuShown || m_sampling)
        return;

    const auto inside = [](float x, float y, QSizeF size) {
        return 0 < x && x < size.width() && 0 < y && y < size.height();
    };
    const bool onMain = inside(mainX, mainY, stripSize);
    if (onMain) {
        m_sampling = true;
        if (const auto c = m_palette.colorAt(mainX, mainY, stripSize))
            m_light.pickMain(*c);
        m_sampling = false;
    }

    const bool onSecond = m_light.secondPaletteOn() && inside(secondX, secondY, stripSize);
    if (onSecond) {
        m_sampling = true;
        if (const auto c = m_palette.colorAt(secondX, secondY, stripSize))
            m_light.pickSecond(*c);
        m_sampling = false;
    }
    // Picking is the user at work, whether the colour changed or not.
    if (onMain || onSecond)
        Q_EMIT userActed();
}

// --- The effect ---

int ScreenLightController::activeEffect() const
{
    // In step, the signal's even light covers the mode's effect.
    if (inStep())
        return -1;
    const auto id = m_light.effects().enabled();
    return id ? int(*id) : -1;
}

QUrl ScreenLightController::effectShader() const
{
    // With none enabled the effect item is hidden; it keeps a real shader all the same, as
    // Qt's default one would look for a source texture the item does not have.
    const auto id = m_light.effects().enabled();
    const EffectDescription &effect = id ? effectDescription(*id) : *Effects.front();
    return QUrl(kEffectShaders.arg(QLatin1String(effect.shader)));
}

bool ScreenLightController::effectBlends() const
{
    if (inStep())
        return false;
    const auto id = m_light.effects().enabled();
    return id && effectDescription(*id).leavesClear;
}

QVector4D ScreenLightController::effectParameters(int first) const
{
    QVector4D v;
    const auto id = m_light.effects().enabled();
    if (!id)
        return v;
    const Effect &effect = m_light.effects()[*id];
    for (int i = 0; i < 4 && first + i < effect.parameterCount(); ++i)
        v[i] = effect.value(first + i);
    return v;
}

// --- What the window shows ---

void ScreenLightController::publish()
{
    const auto enabled = inStep() ? std::nullopt : m_light.effects().enabled();
    std::array<float, MaxParameters> parameters{};
    if (enabled) {
        const Effect &effect = m_light.effects()[*enabled];
        for (int i = 0; i < effect.parameterCount(); ++i)
            parameters[std::size_t(i)] = effect.value(i);
    }

    if (recordChange(m_published.mode, m_light.mode()))
        Q_EMIT modeChanged();
    if (recordChange(m_published.colors, shownColors()))
        Q_EMIT colorsChanged();
    if (recordChange(m_published.secondPalette, {secondPaletteVisible(), secondPaletteInFront()}))
        Q_EMIT secondPaletteChanged();
    if (recordChange(m_published.activeEffect, enabled ? int(*enabled) : -1))
        Q_EMIT activeEffectChanged();
    if (recordChange(m_published.parameters, parameters))
        Q_EMIT effectChanged();
    if (recordChange(m_published.flashing,
                     {m_followsSignal, inStep(), heldStill(), flashQuestionShown()}))
        Q_EMIT flashingChanged();
}

} // namespace lumiko
