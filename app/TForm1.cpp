#include "TForm1.h"

#include "AccessiblePhrases.h"
#include "Artwork.h"
#include "EffectFolds.h"
#include "Phrases.h"

#include <QSignalBlocker>

#include <cmath>
#include <limits>

namespace lumiko {

namespace {
const QString kExitArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/exit.png");
const QString kPaletteArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/paleta.png");
const QString kEffectShaders = QStringLiteral("qrc:/qt/qml/Lumiko/ui/effects/%1.frag.qsb");
} // namespace

TForm1::TForm1(Platform platform, QObject *parent)
    : QObject(parent), m_platform(std::move(platform)), m_mig(m_platform.createTimer()),
      m_efekt(m_platform.createTimer()), m_torchSwitch(*m_platform.torch),
      m_blink(*m_mig, *m_platform.torch, m_torchSwitch), m_light(*m_efekt, m_platform.randomSeed)
{
    // The layout's timers: blinking stopped at 1000 ms, the effect timer at 60 ms. The effect
    // timer is not started: in plain light its tick changes nothing, and a light left on for
    // hours should not wake the phone 16 times a second for it. The first mode change starts it.
    m_mig->setInterval(1000);
    m_mig->setOnTimeout([this] { migTimer(); });
    m_efekt->setInterval(60);
    m_efekt->setOnTimeout([this] { efektTimer(); });
    // What the layout reads when it binds first; later changes are announced.
    QSignalBlocker quiet(this);
    publish();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    const PublishOnReturn publishing{*this};
    m_phrases = std::make_unique<Phrases>();
    m_phrases->LoadPhrases(m_platform.locale.get());

    if (m_platform.appEvents)
        m_platform.appEvents->setHandler([this](AppEvent e) { return HandleAppEvent(e); });

    m_tkSMig = TranslateLang(QStringLiteral("0S"));
    m_tkApp = TranslateLang(QStringLiteral("LUMIKO"));
    m_tkLight =
        TranslateLang(m_torchSwitch.TorchOn() ? QStringLiteral("ON") : QStringLiteral("OFF"));
    m_tkScreen = TranslateLang(QStringLiteral("LIGHT"));
    m_tkHide = TranslateLang(QStringLiteral("HIDE"));
    m_tkMig = TranslateLang(QStringLiteral("BLINKING"));

    m_exitWord = TranslateLang(QStringLiteral("EXIT"));
    ++m_exitRevision;

    // The clouds and the second strip show the pictures of Image1 and IColor from here on.
    m_artworkShared = true;
    m_palette = PaletteSampler(readPicture(kPaletteArtwork));
}

void TForm1::FormDestroy()
{
    m_phrases.reset();
    if (m_platform.appEvents)
        m_platform.appEvents->setHandler({});
}

bool TForm1::HandleAppEvent(AppEvent)
{
    return false;
}

void TForm1::CExitClick()
{
    Q_EMIT closeRequested();
}

void TForm1::TkAPPClick()
{
    if (m_platform.urlOpener)
        m_platform.urlOpener->open(TranslateLang(QStringLiteral("URL")));
}

QString TForm1::TranslateLang(const QString &key) const
{
    return m_phrases ? m_phrases->TranslateLang(key) : QString();
}

QImage TForm1::exitImage() const
{
    return m_exitRevision == 0 ? QImage() : letteredExitSign(m_exitWord);
}

QUrl TForm1::exitPicture() const
{
    if (m_exitRevision == 0)
        return QUrl(QStringLiteral("qrc") + kExitArtwork);
    return QUrl(QStringLiteral("image://lumiko/exit/%1").arg(m_exitRevision));
}

// --- Menu overlay ---

void TForm1::ShowMenu(bool visible)
{
    const PublishOnReturn publishing{*this};
    m_menuVisible = visible;
    m_light.showSecondPalette(visible);
}

void TForm1::CHideClick()
{
    ShowMenu(false);
}

void TForm1::FormMouseDown()
{
    ShowMenu(true);
}

// --- Torch ---

void TForm1::CLightClick()
{
    const PublishOnReturn publishing{*this};
    // Something else may have switched the LED since: the tap changes what it does now.
    m_torchSwitch.followLed(m_blink.ledExpectedLit());
    if (!m_torchSwitch.click())
        return;
    m_tkLight =
        TranslateLang(m_torchSwitch.TorchOn() ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void TForm1::followTorch()
{
    const PublishOnReturn publishing{*this};
    if (m_torchSwitch.followLed(m_blink.ledExpectedLit()))
        m_tkLight =
            TranslateLang(m_torchSwitch.TorchOn() ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void TForm1::CMigClick()
{
    const PublishOnReturn publishing{*this};
    m_tkSMig = TranslateLang(QLatin1String(m_blink.turnKnob()));
    m_tkSMigInFront = true;
}

void TForm1::migTimer()
{
    const PublishOnReturn publishing{*this};
    m_blink.tick();
}

// --- Screen light ---

void TForm1::CScreenClick()
{
    const PublishOnReturn publishing{*this};
    m_light.advanceMode();
    m_tkScreen = TranslateLang(QLatin1String(m_light.modeSpec().nameKey));
}

void TForm1::efektTimer()
{
    const PublishOnReturn publishing{*this};
    m_light.tick();
}

int TForm1::activeEffect() const
{
    const auto id = m_light.effects().enabled();
    return id ? int(*id) : -1;
}

QUrl TForm1::effectShader() const
{
    // With none enabled the effect item is hidden; it keeps a real shader all the same, as
    // Qt's default one would look for a source texture the item does not have.
    const auto id = m_light.effects().enabled();
    const EffectSpec &effect = id ? effectSpec(*id) : Effects.front();
    return QUrl(kEffectShaders.arg(QLatin1String(effect.shader)));
}

bool TForm1::effectBlends() const
{
    const auto id = m_light.effects().enabled();
    return id && effectSpec(*id).leavesClear;
}

QVariantList TForm1::effectFolds(int effect, QVector4D a, QVector4D b, qreal width,
                                 qreal height) const
{
    QVariantList folds(4, QVariant::fromValue(QVector4D()));
    if (effect < 0 || effect >= EffectCount)
        return folds;
    const EffectFolds f = lumiko::effectFolds(EffectId(effect), a, b, QSizeF(width, height));
    for (std::size_t i = 0; i < f.size(); ++i)
        folds[qsizetype(i)] = QVariant::fromValue(f[i]);
    return folds;
}

QVector4D TForm1::effectParameters(int first) const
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

// --- Colour picking ---

namespace {
// Narrowing a double beyond float's range is undefined; such a point is on no strip anyway,
// and NaN fails every inside test.
float coordinate(qreal v)
{
    return std::abs(v) <= std::numeric_limits<float>::max()
               ? float(v)
               : std::numeric_limits<float>::quiet_NaN();
}
} // namespace

void TForm1::FormMouseMove(QPointF inIColor, QSizeF iColorSize, QPointF inIColor2,
                           QSizeF iColor2Size)
{
    m_iColorSize = iColorSize;
    m_iColor2Size = iColor2Size;
    PickColor(coordinate(inIColor.x()), coordinate(inIColor.y()), coordinate(inIColor2.x()),
              coordinate(inIColor2.y()));
}

void TForm1::PickColor(float x1, float y1, float x2, float y2)
{
    const PublishOnReturn publishing{*this};
    if (!m_menuVisible || m_sampling)
        return;

    const auto inside = [](float x, float y, QSizeF size) {
        return 0 < x && x < size.width() && 0 < y && y < size.height();
    };
    if (inside(x1, y1, m_iColorSize)) {
        m_sampling = true;
        if (const auto c = m_palette.colourAt(x1, y1, m_iColorSize))
            m_light.pickMain(*c);
        m_sampling = false;
    }

    if (!m_light.secondPaletteOn())
        return;
    if (inside(x2, y2, m_iColor2Size)) {
        m_sampling = true;
        if (const auto c = m_palette.colourAt(x2, y2, m_iColor2Size))
            m_light.pickSecond(*c);
        m_sampling = false;
    }
}

// --- Assistive technology ---

QStringList TForm1::accessibleTexts() const
{
    // Composed only when read: the layout reads them again on labelsChanged, and every state
    // they tell (torch, knob, mode, language) changes with a label.
    const QString lang = m_phrases ? m_phrases->lang() : Phrases::DefaultLang;
    const auto say = [&lang](const char *key) {
        return AccessiblePhrases::text(lang, QLatin1String(key));
    };
    const QString noTorch = say("NO_TORCH");
    QStringList t(AccessibleTextCount);
    t[TorchName] = say("TORCH");
    t[TorchDescription] = torchAvailable()
                              ? say("TORCH_DOES").arg(say(torchLit() ? "TORCH_ON" : "TORCH_OFF"))
                              : noTorch;
    t[KnobName] = say("KNOB");
    // The knob turns without a torch all the same; there is just nothing to blink.
    t[KnobDescription] = say("KNOB_DOES").arg(m_tkSMig);
    if (!torchAvailable())
        t[KnobDescription] = noTorch + u' ' + t[KnobDescription];
    t[ModeName] = say("MODE");
    t[ModeDescription] = say("MODE_DOES").arg(m_tkScreen);
    t[HideName] = say("HIDE");
    t[HideDescription] = say("HIDE_DOES");
    t[ShowName] = say("SHOW");
    t[ShowDescription] = say("SHOW_DOES");
    t[ExitName] = say("EXIT");
    t[ExitDescription] = say("EXIT_DOES");
    t[SiteName] = say("SITE");
    t[SiteDescription] = say("SITE_DOES");
    t[PaletteName] = say("PALETTE");
    t[PaletteDescription] = say("PALETTE_DOES");
    t[Palette2Name] = say("PALETTE2");
    t[Palette2Description] = say("PALETTE2_DOES");
    return t;
}

// --- What the layout shows ---

namespace {
// Stores now in shown; true when it differed.
template <typename T> bool update(T &shown, const T &now)
{
    if (shown == now)
        return false;
    shown = now;
    return true;
}

// Element by element: a handful of values, where a call to memcmp costs more than the compare.
template <typename T, std::size_t N>
bool update(std::array<T, N> &shown, const std::array<T, N> &now)
{
    bool differs = false;
    for (std::size_t i = 0; i < N; ++i)
        differs |= shown[i] != now[i];
    if (differs)
        shown = now;
    return differs;
}

// A label is mostly the very string shown last: no need to compare the text then. An equal
// text from elsewhere is shared from now on, so the next comparison is as cheap.
bool update(QString &shown, const QString &now)
{
    if (shown.constData() == now.constData() && shown.size() == now.size())
        return false;
    const bool differs = shown != now;
    shown = now;
    return differs;
}
} // namespace

void TForm1::publish()
{
    bool labels = false;
    const QString *texts[] = {&m_tkLight, &m_tkScreen, &m_tkHide, &m_tkMig, &m_tkSMig, &m_tkApp};
    for (std::size_t i = 0; i < m_shown.labels.size(); ++i)
        labels |= update(m_shown.labels[i], *texts[i]);

    const auto enabled = m_light.effects().enabled();
    std::array<float, MaxParameters> parameters{};
    if (enabled) {
        const Effect &effect = m_light.effects()[*enabled];
        for (int i = 0; i < effect.parameterCount(); ++i)
            parameters[std::size_t(i)] = effect.value(i);
    }

    if (labels)
        Q_EMIT labelsChanged();
    if (update(m_shown.artwork, {int(m_artworkShared), m_exitRevision}))
        Q_EMIT artworkChanged();
    if (update(m_shown.overlay, {m_menuVisible, iColor2Visible(), iColor2InFront()}))
        Q_EMIT overlayChanged();
    if (update(m_shown.knob, {int(m_tkSMigInFront), m_blink.KnobPosition()}))
        Q_EMIT knobChanged();
    if (update(m_shown.torchLit, torchLit()))
        Q_EMIT torchChanged();
    if (update(m_shown.colors, {m_light.fillColor(), m_light.color(), m_light.color1()}))
        Q_EMIT colorsChanged();
    if (update(m_shown.activeEffect, enabled ? int(*enabled) : -1))
        Q_EMIT activeEffectChanged();
    if (update(m_shown.parameters, parameters))
        Q_EMIT effectChanged();
}

} // namespace lumiko
