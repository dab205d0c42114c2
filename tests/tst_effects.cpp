/*
 * Renders the light surface in a real window and checks the pixels of grabbed frames. A test sets
 * the colours and at most one effect directly on the form's light, sends the change signals that
 * go with them, then grabs a frame and measures colour distances against the expected gradient,
 * the fill or another grab. One window, built at the start, serves all the tests, so colours and
 * effects are put back before each run. Two tables, of surfaces and of effects, supply the data
 * rows, and the effects table has to stay in the order of the effect ids.
 */
#include "FakePlatform.h"
#include "LightEffects.h"
#include "MainWindow.h"
#include "TForm1.h"

#include <QDir>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

// Pulls in the statically linked QML module; without this reference the linker could drop its
// plugin and the window's QML would not find its types.
Q_IMPORT_QML_PLUGIN(LumikoPlugin)

// The light surface drawn through each effect's shader in the real window, on an X server
// with OpenGL: what a person sees as each effect's parameter moves.
class TestEffects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before every test function and again before each data row, so no row sees
    // the effect or colours of the one before.
    void init();
    void cleanupTestCase();

    void plainSurfaceIsTheGradientWithNoEffect();
    void switchingTheEffectOffDrawsPlainAgain();
    // Qt Test pairs a function with its `_data` twin by name; renaming one without the other loses
    // the rows.
    void eachEffectVisiblyChangesTheLight_data();
    void eachEffectVisiblyChangesTheLight();
    void finishedTransitionShowsTheFill_data();
    void finishedTransitionShowsTheFill();
    void uncoveredPartsShowTheFill_data();
    void uncoveredPartsShowTheFill();

private:
    void setLight(QRgb top, QRgb bottom, QRgb fill);
    // Enables effect `index` alone, its parameters at their defaults but for `params`.
    void setEffect(int index, const QList<int> &params, float value);
    void clearEffects();
    QImage grab();
    QQuickItem *surface() const;
    QQuickItem *effectItem() const;
    void keep(const QImage &image, const QString &name) const;

    // Declared before m_main, so it is destroyed after the window built from its platform.
    FakePlatform m_fake;
    std::unique_ptr<MainWindow> m_main;
};

namespace {
// The sample points in uncoveredPartsShowTheFill_data() are pixels of this size; change them
// together.
constexpr QSize kWindow(320, 480);
constexpr QRgb kRed = 0xFFE0201C;
constexpr QRgb kBlue = 0xFF2034E0;
constexpr QRgb kOrange = 0xFFE08C28;
// Used as a fill that neither end of the red to blue gradient comes near, so uncovered pixels can
// be told from the light.
constexpr QRgb kGreen = 0xFF30A050;

// A change a person sees at a glance: more than 24 levels (about a tenth of the range) in
// some channel, over at least 2% of the surface (a patch of about 55 x 55 pixels here).
// Rasteriser rounding stays within 2 levels, so an effect that draws nothing can't pass.
constexpr int kVisibleLevels = 24;
constexpr double kVisibleShare = 0.02;
// Rounding of one colour through the rasteriser and an 8-bit target.
constexpr int kSameLevels = 3;

// The largest difference in any one channel, alpha ignored. kRed against kBlue differs by 192, 20
// and 196, which gives 196.
int channelDistance(QRgb a, QRgb b)
{
    return std::max(
        {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// The share of pixels, from 0 to 1, that differ by more than kVisibleLevels. Smaller differences
// count as none, so 0 means no visible change, not identical images.
double shareDiffering(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a scan line as QRgb needs 32-bit pixels, which is why grab() converts each
        // image.
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += channelDistance(pa[x], pb[x]) > kVisibleLevels;
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

// Blends each channel linearly and rounds it: t = 0 gives a, t = 1 gives b.
QRgb mixRgb(QRgb a, QRgb b, double t)
{
    const auto lerp = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return qRgb(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

struct Surface {
    const char *name;
    QRgb top, bottom, fill;
};
// The fill is what a pick of the bottom colour leaves behind it, as in use.
constexpr Surface kSurfaces[] = {
    {"gradient", kRed, kBlue, kBlue},
    {"even", kOrange, kOrange, kOrange},
};

struct EffectCase {
    EffectId id;
    const char *name;
    QList<int> params; // moved together
    float low, high;   // two settings besides 0
};
// Row i must hold the effect whose id is i, because the tests index this table by effect id;
// initTestCase() checks it. The name must also be the shader's file name up to its first dot.
const EffectCase kEffects[] = {
    {EffectId::SwirlEffect1, "swirl", {0}, 25, -60},
    {EffectId::WrapEffect1, "wrap", {0, 1, 2, 3}, 0.4f, 0.9f},
    {EffectId::BandsEffect1, "bands", {0}, 20, 90},
    {EffectId::RippleEffect1, "ripple", {0}, 30, 80},
    {EffectId::WaveEffect1, "wave", {0}, 20, 60},
    {EffectId::BandedSwirlEffect1, "bandedswirl", {0}, 5, 14},
    {EffectId::PinchEffect1, "pinch", {0}, 6, 16},
    {EffectId::TilerEffect1, "tiler", {0}, 2, 7},
    {EffectId::BloodTransitionEffect1, "blood", {0}, 30, 65},
    {EffectId::CrumpleTransitionEffect1, "crumple", {0}, 30, 65},
    {EffectId::DissolveTransitionEffect1, "dissolve", {0}, 30, 65},
    {EffectId::WiggleTransitionEffect1, "wiggle", {0}, 30, 65},
    {EffectId::RotateCrumpleTransitionEffect1, "rotatecrumple", {0}, 30, 65},
    {EffectId::SaturateTransitionEffect1, "saturate", {0}, 25, 75},
    {EffectId::SwirlTransitionEffect1, "swirltransition", {0}, 30, 65},
    {EffectId::WaterTransitionEffect1, "water", {0}, 30, 65},
    {EffectId::WaveTransitionEffect1, "wavetransition", {0}, 30, 65},
    {EffectId::AffineTransformEffect1, "affine", {0}, 30, 75},
};
} // namespace

void TestEffects::initTestCase()
{
    // A new effect without a row here, or a row out of order, stops the whole run before anything
    // is drawn.
    QCOMPARE(std::size(kEffects), std::size_t(EffectCount));
    for (int i = 0; i < EffectCount; ++i)
        QCOMPARE(int(kEffects[i].id), i);
    m_main = std::make_unique<MainWindow>(m_fake.make());
    QQuickWindow *window = m_main->window();
    window->resize(kWindow);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A resize reaches the window through the window system and may arrive late, so the size is
    // polled rather than checked once.
    QTRY_COMPARE(window->size(), kWindow);
    // The menu would otherwise be part of every grab and spoil the comparisons.
    m_main->form().CHideClick();
    QVERIFY(!m_main->form().menuVisible());
    QVERIFY(surface());
}

void TestEffects::init()
{
    clearEffects();
    setLight(kRed, kBlue, kBlue);
}

void TestEffects::cleanupTestCase()
{
    // Destroys the window while the application and m_fake still exist.
    m_main.reset();
}

void TestEffects::setLight(QRgb top, QRgb bottom, QRgb fill)
{
    // Plain fields are written here, so nothing announces the change; the signal at the end makes
    // the bindings read the colours again.
    ScreenLight &light = m_main->form().light();
    light.Color1 = top;
    light.Color = bottom;
    light.fillColor = fill;
    Q_EMIT m_main->form().colorsChanged();
}

void TestEffects::clearEffects()
{
    m_main->form().light().effects = LightEffects();
    Q_EMIT m_main->form().activeEffectChanged();
    Q_EMIT m_main->form().effectChanged();
}

void TestEffects::setEffect(int index, const QList<int> &params, float value)
{
    LightEffects &effects = m_main->form().light().effects;
    // Starting from a fresh set turns off whichever effect was on and restores default parameters,
    // so only the one enabled below can be active.
    effects = LightEffects();
    Effect &effect = effects.at(index);
    effect.Enabled = true;
    for (int p : params)
        effect.set(p, value);
    Q_EMIT m_main->form().activeEffectChanged();
    Q_EMIT m_main->form().effectChanged();
}

QImage TestEffects::grab()
{
    // The grab runs a whole frame: pending bindings and the effect both take part.
    QCoreApplication::processEvents();
    return m_main->window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
}

QQuickItem *TestEffects::surface() const
{
    return m_main->window()->findChild<QQuickItem *>(QStringLiteral("Rectangle1"));
}

QQuickItem *TestEffects::effectItem() const
{
    return m_main->window()->findChild<QQuickItem *>(QStringLiteral("LightEffect"));
}

// Set LUMIKO_EFFECT_PICTURES to a folder to keep the grabs for a look.
void TestEffects::keep(const QImage &image, const QString &name) const
{
    const QString folder = qEnvironmentVariable("LUMIKO_EFFECT_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestEffects::plainSurfaceIsTheGradientWithNoEffect()
{
    QCOMPARE(m_main->form().activeEffect(), -1);
    QVERIFY(!effectItem()->isVisible());

    const QImage shot = grab();
    QCOMPARE(shot.size(), kWindow);
    int worst = 0;
    QPoint where;
    for (int y = 0; y < shot.height(); ++y) {
        // Sampled at the pixel's centre. Row 240 of 480 gives t = 240.5 / 480, about 0.501, and so
        // an expected colour of about (128, 42, 126).
        const QRgb expected = mixRgb(kRed, kBlue, (y + 0.5) / shot.height());
        for (int x = 0; x < shot.width(); ++x) {
            const int d = channelDistance(shot.pixel(x, y), expected);
            if (d > worst) {
                worst = d;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= kSameLevels,
             qPrintable(
                 QStringLiteral("off by %1 at (%2, %3)").arg(worst).arg(where.x()).arg(where.y())));
}

void TestEffects::switchingTheEffectOffDrawsPlainAgain()
{
    const QImage plain = grab();
    setEffect(int(EffectId::RippleEffect1), {0}, 60);
    QVERIFY(effectItem()->isVisible());
    // Proves that the effect was really drawn; otherwise the return to plain below would show
    // nothing.
    QVERIFY(shareDiffering(plain, grab()) >= kVisibleShare);

    clearEffects();
    QVERIFY(!effectItem()->isVisible());
    const QImage again = grab();
    QCOMPARE(shareDiffering(plain, again), 0.0);
}

void TestEffects::eachEffectVisiblyChangesTheLight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("params");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("bottom");
    QTest::addColumn<QRgb>("fill");
    // On the even surface top, bottom and fill are one colour, so moving pixels about or
    // uncovering the fill changes nothing there. An effect passes those rows only by altering the
    // shade itself.
    for (const Surface &s : kSurfaces) {
        for (const EffectCase &e : kEffects) {
            QTest::addRow("%s on %s", e.name, s.name)
                << int(e.id) << e.params << QList<float>{0, e.low, e.high} << s.top << s.bottom
                << s.fill;
        }
    }
}

void TestEffects::eachEffectVisiblyChangesTheLight()
{
    QFETCH(int, index);
    QFETCH(QList<int>, params);
    QFETCH(QList<float>, values);
    QFETCH(QRgb, top);
    QFETCH(QRgb, bottom);
    QFETCH(QRgb, fill);

    setLight(top, bottom, fill);
    QList<QImage> shots;
    for (float value : values) {
        setEffect(index, params, value);
        QCOMPARE(m_main->form().activeEffect(), index);
        shots.append(grab());

        QQuickItem *effect = effectItem();
        QVERIFY(effect);
        const QString shader = effect->property("fragmentShader").toUrl().fileName();
        // The dot matters: without it "swirl" would also accept the file of "swirltransition", and
        // "wave" that of "wavetransition".
        QVERIFY2(shader.startsWith(QLatin1String(kEffects[index].name) + QLatin1Char('.')),
                 qPrintable(shader));
        // A shader already loaded once comes from a cache and leaves the status at
        // Uncompiled; one that failed to load shows Error.
        const QMetaProperty status =
            effect->metaObject()->property(effect->metaObject()->indexOfProperty("status"));
        // qstrcmp() gives 0 for equal strings, so this fails just when the status is Error, and
        // then prints the shader's log.
        QVERIFY2(qstrcmp(status.enumerator().valueToKey(status.read(effect).toInt()), "Error"),
                 qPrintable(effect->property("log").toString()));
        keep(
            shots.last(),
            QStringLiteral("%1-%2").arg(QLatin1String(QTest::currentDataTag())).arg(double(value)));
    }

    // Compares all three pairs: 0 with low, 0 with high, and low with high. The shot at 0 has the
    // effect enabled too, so this shows that the parameter has a visible result, not merely that
    // the effect differs from the plain surface.
    for (int i = 0; i < shots.size(); ++i) {
        for (int j = i + 1; j < shots.size(); ++j) {
            const double share = shareDiffering(shots[i], shots[j]);
            QVERIFY2(share >= kVisibleShare,
                     qPrintable(QStringLiteral("at %1 and %2 only %3% of the surface differs")
                                    .arg(double(values[i]))
                                    .arg(double(values[j]))
                                    .arg(share * 100, 0, 'f', 2)));
        }
    }
}

void TestEffects::finishedTransitionShowsTheFill_data()
{
    QTest::addColumn<int>("index");
    for (const EffectCase &e : kEffects) {
        // Picks the transitions by id range, nine rows from blood to wavetransition. A transition
        // added outside that range would not be tested here.
        if (e.id >= EffectId::BloodTransitionEffect1 && e.id <= EffectId::WaveTransitionEffect1)
            QTest::newRow(e.name) << int(e.id);
    }
}

void TestEffects::finishedTransitionShowsTheFill()
{
    QFETCH(int, index);
    setLight(kRed, kBlue, kGreen);
    setEffect(index, {0}, 100);
    const QImage shot = grab();
    int worst = 0;
    for (int y = 0; y < shot.height(); ++y) {
        // Every pixel counts: a single leftover of the light at 100 raises the worst distance and
        // fails the test.
        for (int x = 0; x < shot.width(); ++x)
            worst = std::max(worst, channelDistance(shot.pixel(x, y), kGreen));
    }
    QVERIFY2(worst <= kSameLevels, qPrintable(QStringLiteral("off by %1").arg(worst)));

    // Half way the light still covers much of the window.
    setEffect(index, {0}, 50);
    const QImage half = grab();
    // The finished shot is all fill by now, so this asks that at least a fifth of the window,
    // 30720 of 153600 pixels, still visibly differs from the fill at 50.
    QVERIFY(shareDiffering(shot, half) >= 0.2);
}

void TestEffects::uncoveredPartsShowTheFill_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("value");
    QTest::addColumn<QPoint>("clear");
    QTest::addColumn<QPoint>("covered");
    // Wrap at rest: the right edge bows in to a quarter of the width at mid-height.
    QTest::newRow("wrap") << int(EffectId::WrapEffect1) << 0.0f << QPoint(240, 240)
                          << QPoint(40, 240);
    // A quarter turn of a tall surface leaves the top and bottom bands uncovered.
    QTest::newRow("affine") << int(EffectId::AffineTransformEffect1) << 90.0f << QPoint(160, 20)
                            << QPoint(160, 240);
    // Measured from the centre, (4, 4) lies at (-156, -236). A 45 degree turn puts it about 277
    // pixels out along one axis of the surface, beyond its half sizes of 160 and 240, so the fill
    // must show there.
    QTest::newRow("affine 45") << int(EffectId::AffineTransformEffect1) << 45.0f << QPoint(4, 4)
                               << QPoint(160, 240);
}

void TestEffects::uncoveredPartsShowTheFill()
{
    QFETCH(int, index);
    QFETCH(float, value);
    QFETCH(QPoint, clear);
    QFETCH(QPoint, covered);
    setLight(kRed, kBlue, kGreen);
    setEffect(index, {0}, value);
    const QImage shot = grab();
    // On failure the message gives the pixel found as hexadecimal ARGB.
    QVERIFY2(channelDistance(shot.pixel(clear), kGreen) <= kSameLevels,
             qPrintable(QString::number(shot.pixel(clear), 16)));
    // Guards against a frame that is fill all over, which would pass the check above.
    QVERIFY(channelDistance(shot.pixel(covered), kGreen) > kVisibleLevels);
}

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
