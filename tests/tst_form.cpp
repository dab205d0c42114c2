#include "FormFixture.h"
#include "Phrases.h"
#include "SiteAddress.h"

#include <QSignalSpy>
#include <QTest>

// Start-up, the app-event hook, exit and the web link.
class TestForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpState();
    void withoutLocaleOrAppEventServices();
    void appEventsAreNotHandled();
    void webLinkOpensTheAddressOfTheLanguage_data();
    void webLinkOpensTheAddressOfTheLanguage();
    void exitSendsNoTorchCommand();
    void phrasesLiveFromCreationToDestruction();
};

namespace {
struct RecordingAppEvents final : AppEventService {
    void setHandler(Handler h) override { handler = std::move(h); }
    Handler handler;
};
} // namespace

void TestForm::startUpState()
{
    FakePlatform fake;
    TForm1 form(fake.make(true, QStringLiteral("pl")));
    // As streamed in, before the creation handler: clouds and second strip without pictures.
    QVERIFY(!form.artworkShared());
    QCOMPARE(form.tkLightText(), QStringLiteral("OFF"));
    QVERIFY(form.efekt().isActive());
    QCOMPARE(form.efekt().interval(), 60);
    QVERIFY(!form.mig().isActive());
    QCOMPARE(form.mig().interval(), 1000);

    QSignalSpy labels(&form, &TForm1::labelsChanged);
    form.FormCreate();
    QVERIFY(form.artworkShared());
    QVERIFY(labels.size() >= 1);
    QCOMPARE(form.tkSMigText(), QStringLiteral("0 s."));
    QCOMPARE(form.tkAppText(), QStringLiteral("LUMIKA"));
    QCOMPARE(form.tkLightText(), QString::fromUtf8("WYŁĄCZONE"));
    QCOMPARE(form.tkScreenText(), QString::fromUtf8("ŚWIATŁO"));
    QCOMPARE(form.tkHideText(), QStringLiteral("UKRYJ MENU"));
    QCOMPARE(form.tkMigText(), QStringLiteral("MIGANIE"));
    QVERIFY(form.menuVisible());
    QCOMPARE(form.color(), QColor(Qt::white));
    QCOMPARE(form.color1(), QColor(Qt::white));
    QCOMPARE(form.fillColor(), QColor(Qt::white));
    QCOMPARE(form.torchSwitch().TorchOn, 0);
    QCOMPARE(form.exitImage().size(), QSize(149, 104));
    QVERIFY(form.exitPicture().scheme() == QLatin1String("image"));
}

void TestForm::withoutLocaleOrAppEventServices()
{
    FakePlatform fake;
    TForm1 form(fake.make(true, QString())); // no locale service, no app events
    form.FormCreate();
    QCOMPARE(form.phrases()->Lang, QStringLiteral("en"));
    QCOMPARE(form.tkHideText(), QStringLiteral("HIDE MENU"));
    QCOMPARE(form.tkAppText(), QStringLiteral("LUMIKO"));
}

void TestForm::appEventsAreNotHandled()
{
    FakePlatform fake;
    Platform platform = fake.make();
    auto events = std::make_unique<RecordingAppEvents>();
    RecordingAppEvents *recorder = events.get();
    platform.appEvents = std::move(events);
    {
        TForm1 form(std::move(platform));
        QVERIFY(!recorder->handler);
        form.FormCreate();
        QVERIFY(recorder->handler);
        for (AppEvent e : {AppEvent::FinishedLaunching, AppEvent::BecameActive,
                           AppEvent::EnteredBackground, AppEvent::WillTerminate,
                           AppEvent::LowMemory, AppEvent::OpenURL})
            QCOMPARE(recorder->handler(e), false);
        QCOMPARE(form.tkLightText(), QStringLiteral("OFF"));
        form.FormDestroy();
        QVERIFY(!recorder->handler);
    }
}

void TestForm::webLinkOpensTheAddressOfTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("address");
    QTest::newRow("en") << "en" << SiteAddress::English;
    QTest::newRow("de") << "de" << SiteAddress::English;
    QTest::newRow("pl") << "pl" << SiteAddress::Polish;
}

void TestForm::webLinkOpensTheAddressOfTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, address);
    FormFixture f(true, lang);
    f.form.TkAPPClick();
    QCOMPARE(f.fake.urlOpener->opened, QStringList{address});
}

void TestForm::exitSendsNoTorchCommand()
{
    FormFixture f;
    f.form.CLightClick();
    f.fake.torch->commands.clear();
    QSignalSpy close(&f.form, &TForm1::closeRequested);
    f.form.CExitClick();
    QCOMPARE(close.size(), 1);
    QVERIFY(f.fake.torch->commands.isEmpty());
}

void TestForm::phrasesLiveFromCreationToDestruction()
{
    FormFixture f;
    QVERIFY(f.form.phrases());
    QCOMPARE(f.form.TranslateLang("exit"), QStringLiteral("EXIT"));
    f.form.FormDestroy();
    QVERIFY(!f.form.phrases());
    QCOMPARE(f.form.TranslateLang("EXIT"), QString()); // no tables, no text
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
