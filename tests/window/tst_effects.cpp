#include "Controllers.h"
#include "FakePlatform.h"
#include "LightCatalogue.h"
#include "LightEffects.h"
#include "MainWindow.h"
#include "ScreenLightAccess.h"

#include <QDir>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The light surface drawn through each effect's shader in the real window, on an X server
// with OpenGL: what a person sees as each effect's parameter moves.
class TestEffects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void plainSurfaceIsTheGradientWithNoEffect();
    void switchingTheEffectOffDrawsPlainAgain();
    void eachEffectVisiblyChangesTheLight_data();
    void eachEffectVisiblyChangesTheLight();
    void finishedTransitionShowsTheFill_data();
    void finishedTransitionShowsTheFill();
    void steadyEffectNeverLeavesOnlyTheFill_data();
    void steadyEffectNeverLeavesOnlyTheFill();
    void uncoveredPartsShowTheFill_data();
    void uncoveredPartsShowTheFill();
    void fadeChangesAnEvenLightWithinASecond_data();
    void fadeChangesAnEvenLightWithinASecond();

private:
    void setLight(QRgb top, QRgb bottom, QRgb fill);
    // Enables one effect alone, its parameters at their defaults but the animated ones.
    void setEffect(EffectId id, float value);
    void clearEffects();
    QImage grab();
    QQuickItem *surface() const;
    QQuickItem *effectItem() const;
    void keep(const QImage &image, const QString &name) const;

    FakePlatform m_fake;
    std::unique_ptr<MainWindow> m_main;
};

namespace {
constexpr QSize kWindow(320, 480);
constexpr QRgb kRed = 0xFFE0201C;
constexpr QRgb kBlue = 0xFF2034E0;
constexpr QRgb kOrange = 0xFFE08C28;
constexpr QRgb kGreen = 0xFF30A050;

// A change a person sees at a glance: more than 24 levels (about a tenth of the range) in
// some channel, over at least 2% of the surface (a patch of about 55 x 55 pixels here).
// Rasteriser rounding stays within 2 levels, so an effect that draws nothing can't pass.
constexpr int kVisibleLevels = 24;
constexpr double kVisibleShare = 0.02;
// Rounding of one colour through the rasteriser and an 8-bit target.
constexpr int kSameLevels = 3;

int channelDistance(QRgb a, QRgb b)
{
    return std::max(
        {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

double shareDiffering(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += channelDistance(pa[x], pb[x]) > kVisibleLevels;
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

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

// Two settings of the animated parameter besides 0, where each effect shows plainly.
struct Settings {
    float low, high;
};
Settings settingsFor(const EffectDescription &effect)
{
    namespace E = effects;
    const std::pair<const EffectDescription *, Settings> chosen[] = {
        {&E::spiral::description, {25, -60}}, {&E::stretching::description, {0.4f, 0.9f}},
        {&E::blinds::description, {20, 90}},  {&E::bass::description, {30, 80}},
        {&E::lake::description, {20, 60}},    {&E::swir::description, {5, 14}},
        {&E::pulse::description, {6, 16}},    {&E::belts::description, {2, 7}},
        {&E::fade::description, {25, 75}},    {&E::flipping::description, {30, 75}},
    };
    for (const auto &[described, settings] : chosen) {
        if (described == &effect)
            return settings;
    }
    return {30, 65}; // the transitions
}
} // namespace

void TestEffects::initTestCase()
{
    m_main = std::make_unique<MainWindow>(m_fake.make());
    QQuickWindow *window = m_main->window();
    window->resize(kWindow);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->size(), kWindow);
    m_main->controllers().menu().hideMenu();
    QVERIFY(!m_main->controllers().menu().shown());
    QVERIFY(surface());
}

void TestEffects::init()
{
    clearEffects();
    setLight(kRed, kBlue, kBlue);
}

void TestEffects::cleanupTestCase()
{
    m_main.reset();
}

void TestEffects::fadeChangesAnEvenLightWithinASecond_data()
{
    QTest::addColumn<QRgb>("colour");
    // The colours with the least room to move: nothing richer than full red, nothing
    // brighter than white (the light at the start), nothing to enrich in black or grey. The
    // fill is the same colour, as a pick leaves it, so fading out alone shows nothing.
    QTest::newRow("red") << QRgb(0xFFFF0000);
    QTest::newRow("white") << QRgb(0xFFFFFFFF);
    QTest::newRow("black") << QRgb(0xFF000000);
    QTest::newRow("mid grey") << QRgb(0xFF808080);
    QTest::newRow("orange") << kOrange;
}

// A mode that shows nothing at first looks broken: from the click, FADE changes the light
// within a second, whatever its colour.
void TestEffects::fadeChangesAnEvenLightWithinASecond()
{
    QFETCH(QRgb, colour);
    ScreenLightController &light = m_main->controllers().light();
    // Into the mode afresh, as a click brings it.
    do
        light.nextLightMode();
    while (light.light().currentMode().effect != &effects::fade::description);
    setLight(colour, colour, colour);
    const QImage start = grab();
    m_fake.clock.advance(1000);
    const QImage later = grab();
    keep(later, QStringLiteral("fade-%1-1s").arg(QLatin1String(QTest::currentDataTag())));
    const double share = shareDiffering(start, later);
    QVERIFY2(share >= kVisibleShare,
             qPrintable(QStringLiteral("after 1 s only %1% of the surface differs")
                            .arg(share * 100, 0, 'f', 2)));
}

void TestEffects::setLight(QRgb top, QRgb bottom, QRgb fill)
{
    ScreenLightAccess(m_main->controllers().light()).setColours(top, bottom, fill);
}

void TestEffects::clearEffects()
{
    ScreenLightAccess(m_main->controllers().light()).effects() = LightEffects();
}

void TestEffects::setEffect(EffectId id, float value)
{
    ScreenLightAccess access(m_main->controllers().light());
    LightEffects &effects = access.effects();
    effects = LightEffects();
    Effect &effect = effects[id];
    effect.setEnabled(true);
    for (int p = 0; p < effect.entry().animatedCount; ++p)
        effect.setValue(p, value);
}

QImage TestEffects::grab()
{
    // The grab runs a whole frame: pending bindings and the effect both take part.
    QCoreApplication::processEvents();
    return m_main->window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
}

QQuickItem *TestEffects::surface() const
{
    return m_main->window()->findChild<QQuickItem *>(QStringLiteral("Surface"));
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
    QCOMPARE(m_main->controllers().light().activeEffect(), -1);
    QVERIFY(!effectItem()->isVisible());

    const QImage shot = grab();
    QCOMPARE(shot.size(), kWindow);
    int worst = 0;
    QPoint where;
    for (int y = 0; y < shot.height(); ++y) {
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
    setEffect(effectId(effects::bass::description), 60);
    QVERIFY(effectItem()->isVisible());
    QVERIFY(shareDiffering(plain, grab()) >= kVisibleShare);

    clearEffects();
    QVERIFY(!effectItem()->isVisible());
    const QImage again = grab();
    QCOMPARE(shareDiffering(plain, again), 0.0);
}

void TestEffects::eachEffectVisiblyChangesTheLight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("bottom");
    QTest::addColumn<QRgb>("fill");
    for (const Surface &s : kSurfaces) {
        for (const EffectDescription *e : Effects) {
            const Settings v = settingsFor(*e);
            QTest::addRow("%s on %s", e->shader, s.name)
                << int(effectId(*e)) << QList<float>{0, v.low, v.high} << s.top << s.bottom
                << s.fill;
        }
    }
}

void TestEffects::eachEffectVisiblyChangesTheLight()
{
    QFETCH(int, index);
    QFETCH(QList<float>, values);
    QFETCH(QRgb, top);
    QFETCH(QRgb, bottom);
    QFETCH(QRgb, fill);

    setLight(top, bottom, fill);
    QList<QImage> shots;
    for (float value : values) {
        setEffect(EffectId(index), value);
        QCOMPARE(m_main->controllers().light().activeEffect(), index);
        shots.append(grab());

        QQuickItem *effect = effectItem();
        QVERIFY(effect);
        const QString shader = effect->property("fragmentShader").toUrl().fileName();
        QVERIFY2(shader.startsWith(QLatin1String(Effects[std::size_t(index)]->shader) +
                                   QLatin1Char('.')),
                 qPrintable(shader));
        // A shader already loaded once comes from a cache and leaves the status at
        // Uncompiled; one that failed to load shows Error.
        const QMetaProperty status =
            effect->metaObject()->property(effect->metaObject()->indexOfProperty("status"));
        QVERIFY2(qstrcmp(status.enumerator().valueToKey(status.read(effect).toInt()), "Error"),
                 qPrintable(effect->property("log").toString()));
        keep(
            shots.last(),
            QStringLiteral("%1-%2").arg(QLatin1String(QTest::currentDataTag())).arg(double(value)));
    }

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
    // The transitions, as their descriptions say: their progress runs towards an empty target.
    for (const EffectDescription *e : Effects) {
        if (e->kind == EffectKind::Transition)
            QTest::newRow(e->shader) << int(effectId(*e));
    }
}

void TestEffects::finishedTransitionShowsTheFill()
{
    QFETCH(int, index);
    setLight(kRed, kBlue, kGreen);
    setEffect(EffectId(index), 100);
    const QImage shot = grab();
    int worst = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            worst = std::max(worst, channelDistance(shot.pixel(x, y), kGreen));
    }
    QVERIFY2(worst <= kSameLevels, qPrintable(QStringLiteral("off by %1").arg(worst)));

    // Half way the light still covers much of the window.
    setEffect(EffectId(index), 50);
    const QImage half = grab();
    QVERIFY(shareDiffering(shot, half) >= 0.2);
}

void TestEffects::steadyEffectNeverLeavesOnlyTheFill_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("value");
    for (const EffectDescription *e : Effects) {
        if (e->kind == EffectKind::Transition)
            continue;
        const Settings v = settingsFor(*e);
        const ParameterDescription &p = e->parameters[0];
        for (float value : {p.min, v.low, v.high, p.max})
            QTest::addRow("%s at %g", e->shader, double(value)) << int(effectId(*e)) << value;
    }
}

// An effect that is no transition keeps the light: wherever its parameter goes, much of the
// window still shows it rather than the fill.
void TestEffects::steadyEffectNeverLeavesOnlyTheFill()
{
    QFETCH(int, index);
    QFETCH(float, value);
    setLight(kRed, kBlue, kGreen);
    setEffect(EffectId(index), value);
    const QImage shot = grab();
    QImage fill(shot.size(), shot.format());
    fill.fill(kGreen);
    const double share = shareDiffering(shot, fill);
    QVERIFY2(
        share >= 0.2,
        qPrintable(QStringLiteral("only %1% of the surface is lit").arg(share * 100, 0, 'f', 2)));
}

void TestEffects::uncoveredPartsShowTheFill_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("value");
    QTest::addColumn<QPoint>("clear");
    QTest::addColumn<QPoint>("covered");
    // Stretching at rest: the right edge bows in to a quarter of the width at mid-height.
    QTest::newRow("stretching") << int(effectId(effects::stretching::description)) << 0.0f
                                << QPoint(240, 240) << QPoint(40, 240);
    // A quarter turn of a tall surface leaves the top and bottom strips uncovered.
    QTest::newRow("flipping") << int(effectId(effects::flipping::description)) << 90.0f
                              << QPoint(160, 20) << QPoint(160, 240);
    QTest::newRow("flipping 45") << int(effectId(effects::flipping::description)) << 45.0f
                                 << QPoint(4, 4) << QPoint(160, 240);
}

void TestEffects::uncoveredPartsShowTheFill()
{
    QFETCH(int, index);
    QFETCH(float, value);
    QFETCH(QPoint, clear);
    QFETCH(QPoint, covered);
    setLight(kRed, kBlue, kGreen);
    setEffect(EffectId(index), value);
    const QImage shot = grab();
    QVERIFY2(channelDistance(shot.pixel(clear), kGreen) <= kSameLevels,
             qPrintable(QString::number(shot.pixel(clear), 16)));
    QVERIFY(channelDistance(shot.pixel(covered), kGreen) > kVisibleLevels);
}

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
