#pragma once

#include "BlinkSequencer.h"
#include "PaletteSampler.h"
#include "Platform.h"
#include "ScreenLight.h"
#include "TorchSwitch.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>

namespace lumiko {

class Phrases;

// The main window's behaviour: the creation sequence, the click, pointer and timer
// handlers, and the state the QML layout binds to. The layout itself lives in ui/.
//
// Every handler ends by publishing: what the layout shows is compared with what it showed
// after the previous handler, and the change signals of exactly the groups that differ are
// emitted. No handler emits by hand, so none can forget to.
class TForm1 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's logic is created by the program")

    Q_PROPERTY(QString tkLightText READ tkLightText NOTIFY labelsChanged)
    Q_PROPERTY(QString tkScreenText READ tkScreenText NOTIFY labelsChanged)
    Q_PROPERTY(QString tkHideText READ tkHideText NOTIFY labelsChanged)
    Q_PROPERTY(QString tkMigText READ tkMigText NOTIFY labelsChanged)
    Q_PROPERTY(QString tkSMigText READ tkSMigText NOTIFY labelsChanged)
    Q_PROPERTY(QString tkAppText READ tkAppText NOTIFY labelsChanged)
    Q_PROPERTY(bool artworkShared READ artworkShared NOTIFY artworkChanged)
    Q_PROPERTY(QUrl exitPicture READ exitPicture NOTIFY artworkChanged)
    Q_PROPERTY(bool menuVisible READ menuVisible NOTIFY overlayChanged)
    Q_PROPERTY(bool iColor2Visible READ iColor2Visible NOTIFY overlayChanged)
    Q_PROPERTY(bool iColor2InFront READ iColor2InFront NOTIFY overlayChanged)
    Q_PROPERTY(bool tkSMigInFront READ tkSMigInFront NOTIFY knobChanged)
    Q_PROPERTY(qreal knobAngle READ knobAngle NOTIFY knobChanged)
    Q_PROPERTY(bool torchLit READ torchLit NOTIFY torchChanged)
    // Whether the device has a torch at all; its controls are drawn unavailable without one.
    Q_PROPERTY(bool torchAvailable READ torchAvailable CONSTANT)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorsChanged)
    Q_PROPERTY(QColor color1 READ color1 NOTIFY colorsChanged)
    // The enabled effect (-1: none), its compiled shader and whether its output is blended.
    Q_PROPERTY(int activeEffect READ activeEffect NOTIFY activeEffectChanged)
    Q_PROPERTY(QUrl effectShader READ effectShader NOTIFY activeEffectChanged)
    Q_PROPERTY(bool effectBlends READ effectBlends NOTIFY activeEffectChanged)
    // The enabled effect's parameters 0-3 and 4-7.
    Q_PROPERTY(QVector4D effectA READ effectA NOTIFY effectChanged)
    Q_PROPERTY(QVector4D effectB READ effectB NOTIFY effectChanged)
    // What assistive technology is told about the controls, indexed by AccessibleText: names,
    // and descriptions with the state. The state they tell is the one the labels show.
    Q_PROPERTY(QStringList accessibleTexts READ accessibleTexts NOTIFY labelsChanged)

public:
    enum AccessibleText {
        TorchName,
        TorchDescription,
        KnobName,
        KnobDescription,
        ModeName,
        ModeDescription,
        HideName,
        HideDescription,
        ShowName,
        ShowDescription,
        ExitName,
        ExitDescription,
        SiteName,
        SiteDescription,
        PaletteName,
        PaletteDescription,
        Palette2Name,
        Palette2Description,
        AccessibleTextCount
    };
    Q_ENUM(AccessibleText)

    explicit TForm1(Platform platform, QObject *parent = nullptr);
    ~TForm1() override;

    // Creation and destruction handlers of the window.
    void FormCreate();
    void FormDestroy();
    bool HandleAppEvent(AppEvent event);

    // Click handlers.
    Q_INVOKABLE void CExitClick();
    Q_INVOKABLE void TkAPPClick();
    Q_INVOKABLE void CHideClick();
    Q_INVOKABLE void CLightClick();
    // Shows the torch as the LED is, which something else may have switched meanwhile.
    void followTorch();
    Q_INVOKABLE void CMigClick();
    Q_INVOKABLE void CScreenClick();

    // Pointer events that reach the window. Move points are in the local units of the main
    // (IColor) and second (IColor2) palette strips, with the strips' current sizes.
    Q_INVOKABLE void FormMouseDown();
    Q_INVOKABLE void FormMouseMove(QPointF inIColor, QSizeF iColorSize, QPointF inIColor2,
                                   QSizeF iColor2Size);

    void ShowMenu(bool visible);
    void PickColor(float x1, float y1, float x2, float y2);

    // Timer handlers.
    void migTimer();
    void efektTimer();

    QString TranslateLang(const QString &key) const;
    const Phrases *phrases() const { return m_phrases.get(); }

    QString tkLightText() const { return m_tkLight; }
    QString tkScreenText() const { return m_tkScreen; }
    QString tkHideText() const { return m_tkHide; }
    QString tkMigText() const { return m_tkMig; }
    QString tkSMigText() const { return m_tkSMig; }
    QString tkAppText() const { return m_tkApp; }
    bool artworkShared() const { return m_artworkShared; }
    QUrl exitPicture() const;
    // The lettered signpost at 1x (none before the creation sequence), drawn when asked for:
    // the window draws its own at the size it shows it.
    QImage exitImage() const;
    // The word lettered on the signpost (empty before the creation sequence).
    const QString &exitWord() const { return m_exitWord; }
    bool menuVisible() const { return m_menuVisible; }
    bool iColor2Visible() const { return m_light.secondPaletteShown(); }
    bool iColor2InFront() const { return m_light.secondPaletteInFront(); }
    bool tkSMigInFront() const { return m_tkSMigInFront; }
    qreal knobAngle() const { return m_blink.KnobPosition() * 45.0; }
    bool torchLit() const { return m_torchSwitch.TorchOn(); }
    bool torchAvailable() const { return m_platform.torch->hasFlash(); }
    QColor fillColor() const { return QColor::fromRgba(m_light.fillColor()); }
    QColor color() const { return QColor::fromRgba(m_light.color()); }
    QColor color1() const { return QColor::fromRgba(m_light.color1()); }
    int activeEffect() const;
    QUrl effectShader() const;
    bool effectBlends() const;
    QVector4D effectA() const { return effectParameters(0); }
    QVector4D effectB() const { return effectParameters(4); }
    // The effect's four folded values (EffectFolds.h), as vector4d. The layout passes in
    // everything they depend on, so that its binding follows each of them.
    Q_INVOKABLE QVariantList effectFolds(int effect, QVector4D a, QVector4D b, qreal width,
                                         qreal height) const;
    QStringList accessibleTexts() const;

    const Timer &mig() const { return *m_mig; }
    const Timer &efekt() const { return *m_efekt; }
    const TorchSwitch &torchSwitch() const { return m_torchSwitch; }
    const BlinkSequencer &blink() const { return m_blink; }
    const ScreenLight &light() const { return m_light; }

    // Poses the screen light from outside the handlers (picture tests, benchmarks), then
    // shows the result as a handler would.
    template <typename Change> void changeLight(Change &&change)
    {
        change(m_light);
        publish();
    }

Q_SIGNALS:
    void labelsChanged();
    void artworkChanged();
    void overlayChanged();
    void knobChanged();
    void torchChanged();
    void colorsChanged();
    void effectChanged();       // a parameter of the enabled effect
    void activeEffectChanged(); // another effect, or none
    // The window should close, which ends the program.
    void closeRequested();

private:
    // What the layout showed after the last handler, in the groups that share a change signal.
    struct Shown {
        std::array<QString, 6> labels;
        std::array<int, 2> artwork{}; // shared, exit revision
        std::array<bool, 3> overlay{};
        std::array<int, 2> knob{}; // number in front, position
        bool torchLit = false;
        std::array<QRgb, 3> colors{};
        int activeEffect = -1;
        std::array<float, MaxParameters> parameters{};
    };
    // Brings m_shown up to date and emits the change signals of the groups that differed.
    // Runs on every pointer move: it compares in place and copies only what changed.
    void publish();
    // Publishes when the handler it lives in returns, by whichever path.
    struct PublishOnReturn {
        TForm1 &form;
        ~PublishOnReturn() { form.publish(); }
    };

    QVector4D effectParameters(int first) const;

    Platform m_platform;
    std::unique_ptr<Phrases> m_phrases;
    std::unique_ptr<Timer> m_mig;
    std::unique_ptr<Timer> m_efekt;
    TorchSwitch m_torchSwitch;
    BlinkSequencer m_blink;
    ScreenLight m_light;
    PaletteSampler m_palette;

    QString m_tkLight = QStringLiteral("OFF");
    QString m_tkScreen = QStringLiteral("LIGHT");
    QString m_tkHide = QStringLiteral("HIDE MENU");
    QString m_tkMig = QStringLiteral("BLINKING");
    QString m_tkSMig = QStringLiteral("0");
    QString m_tkApp = QStringLiteral("LUMIKO");

    bool m_artworkShared = false;
    QString m_exitWord;
    int m_exitRevision = 0;
    bool m_menuVisible = true;
    bool m_tkSMigInFront = false;
    bool m_sampling = false; // a palette sample is being taken
    // Sizes of the palette strips in their local units, as of the last pointer move.
    QSizeF m_iColorSize;
    QSizeF m_iColor2Size;

    Shown m_shown;
};

} // namespace lumiko
