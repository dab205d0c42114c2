#pragma once

#include "PaletteSampler.h"
#include "Publishing.h"
#include "ScreenLight.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVector4D>
#include <array>
#include <memory>

namespace lumiko {

class Timer;

// The screen light as the window shows it: the light mode, the colours picked on the palette
// strips, the effect drawn over the surface. Its handlers publish as Publishing.h says.
class ScreenLightController : public QObject {
    Q_OBJECT

    // The light mode's name, in the interface language.
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)
    // The window's fill (the last main-strip pick) and the surface's gradient, bottom to top.
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor bottomColor READ bottomColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor topColor READ topColor NOTIFY colorsChanged)
    // The second palette strip: shown with the menu while a mode uses it, and whether it lies
    // over the light surface.
    Q_PROPERTY(bool secondPaletteVisible READ secondPaletteVisible NOTIFY secondPaletteChanged)
    Q_PROPERTY(bool secondPaletteInFront READ secondPaletteInFront NOTIFY secondPaletteChanged)
    // The enabled effect (-1: none), its compiled shader and whether its output is blended.
    Q_PROPERTY(int activeEffect READ activeEffect NOTIFY activeEffectChanged)
    Q_PROPERTY(QUrl effectShader READ effectShader NOTIFY activeEffectChanged)
    Q_PROPERTY(bool effectBlends READ effectBlends NOTIFY activeEffectChanged)
    // The enabled effect's parameters 0-3 and 4-7.
    Q_PROPERTY(QVector4D effectA READ effectA NOTIFY effectChanged)
    Q_PROPERTY(QVector4D effectB READ effectB NOTIFY effectChanged)
    // The user's choice: the screen flashes with the torch's signal, lit in the picked colour
    // and dark in black, edge for edge with the LED, while a signal plays.
    Q_PROPERTY(bool screenFollowsSignal READ screenFollowsSignal NOTIFY flashingChanged)
    // The screen is in step with a signal now (the choice on and a signal playing).
    Q_PROPERTY(bool inStep READ inStep NOTIFY flashingChanged)
    // The light holds still where it would flash more than three times a second and that is not
    // yet allowed (asked, or told no), or where the desktop asks for less animation and a signal
    // would change it more than three times a second.
    Q_PROPERTY(bool heldStill READ heldStill NOTIFY flashingChanged)
    // The window asks whether the screen may flash fast, the light held still meanwhile.
    Q_PROPERTY(bool flashQuestionShown READ flashQuestionShown NOTIFY flashingChanged)

public:
    // Keys pick along a strip in this many steps.
    static constexpr int PaletteKeySteps = 32;

    // effectTimer: the timer the modes animate on; seed: the DISCO colours' generator.
    ScreenLightController(std::unique_ptr<Timer> effectTimer, std::uint32_t seed,
                          QObject *parent = nullptr);
    ~ScreenLightController() override;

    Q_INVOKABLE void nextLightMode();
    // The pointer at a point, in the local units of the main strip and of the second one, the
    // strips being stripSize large (both alike): picks the colour under it where it lies on a
    // strip, while the menu is shown.
    Q_INVOKABLE void pickAt(QPointF onMainStrip, QPointF onSecondStrip, QSizeF stripSize);
    // Picks the colour so many steps along a strip (the second one or the main one), at the
    // middle of the step, as the pointer there would.
    Q_INVOKABLE void stepAlongPalette(bool secondStrip, int steps, QSizeF stripSize);

    // The menu shown or hidden: the strips are part of it.
    void setMenuShown(bool shown);
    // Where the desktop asks for less animation, the modes that change the whole screen's
    // colour slow down.
    void setReducedMotion(bool reduced);

    // The screen in step with the torch's signal, the user's choice (announced by
    // screenFollowsSignalChosen), and as kept from the last run.
    Q_INVOKABLE void toggleScreenFollowsSignal();
    void setScreenFollowsSignal(bool follows);
    // The torch's signal now: its lit phase and its fastest rate in changes a second (0: no
    // signal plays).
    void setSignal(bool lit, qreal changesPerSecond);
    // The answers to the question before the screen flashes fast: go on (kept, announced by
    // fastFlashesAllowedChosen, never asked again), or keep it still until the user next
    // chooses something that flashes fast.
    Q_INVOKABLE void goOnFlashing();
    Q_INVOKABLE void keepStill();
    // Yes given in an earlier run.
    void setFastFlashesAllowed(bool allowed);
    // How fast the screen would change now, in changes a second, were it not held.
    qreal screenChangesPerSecond() const;

    QString modeName() const;
    QColor fillColor() const { return QColor::fromRgba(m_light.fillColor()); }
    QColor bottomColor() const { return QColor::fromRgba(shownColors()[1]); }
    QColor topColor() const { return QColor::fromRgba(shownColors()[2]); }
    bool secondPaletteVisible() const { return m_light.secondPaletteShown(); }
    bool secondPaletteInFront() const { return m_light.secondPaletteInFront(); }
    int activeEffect() const;
    QUrl effectShader() const;
    bool effectBlends() const;
    QVector4D effectA() const { return effectParameters(0); }
    QVector4D effectB() const { return effectParameters(4); }
    bool screenFollowsSignal() const { return m_followsSignal; }
    bool inStep() const { return m_followsSignal && m_signalRate > 0; }
    bool heldStill() const;
    bool flashQuestionShown() const;
    bool fastFlashesAllowed() const { return m_fastAllowed; }

    const ScreenLight &light() const { return m_light; }
    const Timer &effectTimer() const { return *m_effectTimer; }

Q_SIGNALS:
    void modeChanged();
    void colorsChanged();
    void secondPaletteChanged();
    void effectChanged();       // a parameter of the enabled effect
    void activeEffectChanged(); // another effect, or none
    void flashingChanged();     // in step, held still, the question shown
    // The user's choices, worth keeping for the next run.
    void screenFollowsSignalChosen(bool follows);
    void fastFlashesAllowedChosen();
    // The user changed the mode or picked along a strip (the pointer on it, or a key): an
    // action, which starts the auto-off time again.
    void userActed();

private:
    // What was published after the last handler, in the groups that share a signal.
    struct Published {
        int mode = 0;
        std::array<QRgb, 3> colors{};
        std::array<bool, 2> secondPalette{};
        int activeEffect = -1;
        std::array<float, MaxParameters> parameters{};
        std::array<bool, 4> flashing{};
    };
    // Runs on every pointer move: it compares in place and copies only what changed.
    void publish();
    friend class PublishOnReturn<ScreenLightController>;
    // Changes the light from outside the handlers, for the effects' pictures and benchmarks.
    friend class ScreenLightAccess;
    void pick(float mainX, float mainY, float secondX, float secondY, QSizeF stripSize);
    QVector4D effectParameters(int first) const;
    // More than three flashes a second (a flash: a change and one back), the desktop's wish
    // aside.
    bool flashesFast() const;
    // The surface's colours as shown: the signal's where in step, else the mode's.
    std::array<QRgb, 3> shownColors() const;

    std::unique_ptr<Timer> m_effectTimer;
    ScreenLight m_light;
    PaletteSampler m_palette;
    bool m_menuShown = true;
    bool m_sampling = false; // a palette sample is being taken
    // The steps the keys picked last on the main and the second strip; none yet.
    int m_mainKeyStep = -1;
    int m_secondKeyStep = -1;
    bool m_followsSignal = false;
    bool m_signalLit = false;
    qreal m_signalRate = 0;
    bool m_fastAllowed = false;
    bool m_declined = false; // told to keep still, until the user next chooses a fast mode
    Published m_published;
};

} // namespace lumiko
