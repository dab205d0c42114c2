#include "TForm1.h"

#include "DrawRotatedText.h"
#include "Phrases.h"

namespace {
const QString kExitArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/exit.png");
const QString kPaletteArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/paleta.png");
} // namespace

TForm1::TForm1(Platform platform, QObject *parent)
    : QObject(parent), m_platform(std::move(platform)), m_mig(m_platform.createTimer()),
      m_efekt(m_platform.createTimer()), m_torchSwitch(*m_platform.torch),
      m_blink(*m_mig, *m_platform.torch, m_torchSwitch), m_light(*m_efekt, m_platform.randomSeed)
{
    // The layout's timers: blinking stopped at 1000 ms, the effect timer idling at 60 ms.
    m_mig->setInterval(1000);
    m_mig->setOnTimeout([this] { migTimer(); });
    m_efekt->setInterval(60);
    m_efekt->setOnTimeout([this] { efektTimer(); });
    m_efekt->start();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    m_phrases = std::make_unique<Phrases>();
    m_phrases->LoadPhrases(m_platform.locale.get());

    if (m_platform.appEvents)
        m_platform.appEvents->setHandler([this](AppEvent e) { return HandleAppEvent(e); });

    m_tkSMig = TranslateLang(QStringLiteral("0S"));
    m_tkApp = TranslateLang(QStringLiteral("LUMIKO"));
    m_tkLight = TranslateLang(QStringLiteral("OFF"));
    m_tkScreen = TranslateLang(QStringLiteral("LIGHT"));
    m_tkHide = TranslateLang(QStringLiteral("HIDE"));
    m_tkMig = TranslateLang(QStringLiteral("BLINKING"));
    Q_EMIT labelsChanged();

    m_exitImage = QImage(kExitArtwork).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DrawRotatedText(m_exitImage, QPointF(72, 22), TranslateLang(QStringLiteral("EXIT")),
                    -0.08726646f, TextAlign::Center, TextAlign::Center);
    ++m_exitRevision;

    // The clouds and the second strip show the pictures of Image1 and IColor from here on.
    m_artworkShared = true;
    m_palette = PaletteSampler(QImage(kPaletteArtwork));
    Q_EMIT artworkChanged();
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

QUrl TForm1::exitPicture() const
{
    if (m_exitRevision == 0)
        return QUrl(QStringLiteral("qrc") + kExitArtwork);
    return QUrl(QStringLiteral("image://lumiko/exit/%1").arg(m_exitRevision));
}

// --- Menu overlay ---

void TForm1::ShowMenu(bool visible)
{
    m_menuVisible = visible;
    m_light.iColor2Visible = visible;
    if (m_light.SecondPaletteOn == 0)
        m_light.iColor2Visible = false;
    Q_EMIT overlayChanged();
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
    if (!m_torchSwitch.click())
        return;
    m_torchLit = m_torchSwitch.TorchOn == 1;
    m_tkLight = TranslateLang(m_torchLit ? QStringLiteral("ON") : QStringLiteral("OFF"));
    Q_EMIT torchChanged();
    Q_EMIT labelsChanged();
}

void TForm1::CMigClick()
{
    m_tkSMig = TranslateLang(m_blink.turnKnob());
    m_tkSMigInFront = true;
    Q_EMIT labelsChanged();
    Q_EMIT knobChanged();
}

void TForm1::migTimer()
{
    m_blink.tick();
}

// --- Screen light ---

void TForm1::CScreenClick()
{
    m_tkScreen = TranslateLang(m_light.advanceMode());
    Q_EMIT labelsChanged();
    Q_EMIT overlayChanged();
    Q_EMIT colorsChanged();
    Q_EMIT activeEffectChanged();
    Q_EMIT effectChanged();
}

void TForm1::efektTimer()
{
    const int mode = m_light.LightMode;
    if (mode == 0)
        return;
    m_light.tick();
    if (mode == 1 || mode == 20)
        Q_EMIT colorsChanged();
    else
        Q_EMIT effectChanged();
}

QVector4D TForm1::effectParameters(int first) const
{
    QVector4D v;
    const int index = m_light.effects.enabledIndex();
    if (index < 0)
        return v;
    const Effect &effect = m_light.effects.at(index);
    for (int i = 0; i < 4 && first + i < effect.parameterCount(); ++i)
        v[i] = effect.get(first + i);
    return v;
}

// --- Colour picking ---

void TForm1::FormMouseMove(QPointF inIColor, QSizeF iColorSize, QPointF inIColor2,
                           QSizeF iColor2Size)
{
    m_iColorSize = iColorSize;
    m_iColor2Size = iColor2Size;
    PickColor(float(inIColor.x()), float(inIColor.y()), float(inIColor2.x()),
              float(inIColor2.y()));
}

void TForm1::PickColor(float x1, float y1, float x2, float y2)
{
    if (!m_menuVisible)
        return;
    if (Sampling == 1)
        return;

    const auto inside = [](float x, float y, QSizeF size) {
        return 0 < x && x < size.width() && 0 < y && y < size.height();
    };
    if (inside(x1, y1, m_iColorSize)) {
        Sampling = 1;
        if (const auto c = m_palette.colourAt(x1, y1, m_iColorSize)) {
            m_light.pickMain(*c);
            Q_EMIT colorsChanged();
        }
        Sampling = 0;
    }

    if (m_light.SecondPaletteOn == 0)
        return;
    if (inside(x2, y2, m_iColor2Size)) {
        Sampling = 1;
        if (const auto c = m_palette.colourAt(x2, y2, m_iColor2Size)) {
            m_light.pickSecond(*c);
            Q_EMIT colorsChanged();
        }
        Sampling = 0;
    }
}
