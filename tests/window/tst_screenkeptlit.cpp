#include "ScreenKeptLit.h"

#include <QTest>
#include <QWindow>

#include <memory>

using namespace lumiko;

namespace {

// What the services were last asked, kept beyond their owner's end.
struct Record {
    bool awake = false;
    bool raised = false;
    int changes = 0; // of either, counted once per change of mind
    bool endedAwake = false;
    bool endedRaised = false;
};

struct RecordingInhibitor final : SleepInhibitor {
    explicit RecordingInhibitor(Record &r) : record(r) {}
    ~RecordingInhibitor() override { record.endedAwake = record.awake; }
    void setInhibited(bool inhibited) override
    {
        record.changes += inhibited != record.awake;
        record.awake = inhibited;
    }
    Record &record;
};

struct RecordingBacklight final : Backlight {
    explicit RecordingBacklight(Record &r) : record(r) {}
    ~RecordingBacklight() override { record.endedRaised = record.raised; }
    void setRaised(bool raised) override { record.raised = raised; }
    Record &record;
};

} // namespace

// The screen as the light: the display kept awake and the backlight raised together, while a
// real window on the X server is shown, active and not minimised.
class TestScreenKeptLit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheWindow();
    void anotherWindowInFrontGivesBack();
    void endingWhileInFrontGivesBack();
    void noServicesIsFine();

private:
    static std::unique_ptr<ScreenKeptLit> make(QWindow &window, Record &record)
    {
        return std::make_unique<ScreenKeptLit>(&window,
                                               std::make_unique<RecordingInhibitor>(record),
                                               std::make_unique<RecordingBacklight>(record));
    }
    static void bringToFront(QWindow &window)
    {
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

void TestScreenKeptLit::followsTheWindow()
{
    QWindow window;
    window.resize(200, 200);
    Record record;
    auto light = make(window, record);
    QVERIFY(!record.awake && !record.raised); // not shown yet
    bringToFront(window);
    QTRY_VERIFY(record.awake && record.raised);
    QVERIFY(light->inFront());
    window.hide();
    QTRY_VERIFY(!record.awake && !record.raised);
    bringToFront(window);
    QTRY_VERIFY(record.awake && record.raised);
    // One change per step: no flapping while the window goes through its states.
    QCOMPARE(record.changes, 3);
}

void TestScreenKeptLit::anotherWindowInFrontGivesBack()
{
    QWindow window;
    window.resize(200, 200);
    Record record;
    auto light = make(window, record);
    bringToFront(window);
    QTRY_VERIFY(record.awake && record.raised);
    QWindow other;
    other.resize(100, 100);
    bringToFront(other);
    QTRY_VERIFY(!record.awake && !record.raised);
    QVERIFY(!light->inFront());
    bringToFront(window);
    QTRY_VERIFY(record.awake && record.raised);
}

void TestScreenKeptLit::endingWhileInFrontGivesBack()
{
    QWindow window;
    window.resize(200, 200);
    Record record;
    auto light = make(window, record);
    bringToFront(window);
    QTRY_VERIFY(record.awake && record.raised);
    // The services end with their owner, in front or not: their own ends give back.
    light.reset();
    QVERIFY(record.endedAwake && record.endedRaised);
    window.hide(); // nothing left to tell
    QVERIFY(record.awake && record.raised);
}

void TestScreenKeptLit::noServicesIsFine()
{
    QWindow window;
    window.resize(200, 200);
    ScreenKeptLit light(&window, nullptr, nullptr);
    bringToFront(window);
    QTRY_VERIFY(light.inFront());
    window.hide();
    QTRY_VERIFY(!light.inFront());
}

QTEST_MAIN(TestScreenKeptLit)
#include "tst_screenkeptlit.moc"
