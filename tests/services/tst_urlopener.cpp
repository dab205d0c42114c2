/*
 * Runs QtUrlOpener over a table of addresses while this object is the desktop's handler for three
 * schemes, so each row is judged by what reached record().
 */
#include "QtUrlOpener.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace lumiko;

// The web link hands the desktop only well-formed web addresses.
class TestUrlOpener : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices finds this by its name as a string, so it must stay a slot taking one QUrl.
    void record(const QUrl &url) { opened.append(url.toString()); }

private Q_SLOTS:
    void initTestCase()
    {
        // Handlers stand in for the browser: nothing is really opened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "record");
        // Caught as well so that a file address let through is counted here and fails its row,
        // instead of going to the real desktop unseen.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "record");
    }
    void opensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://lumiko.example/" << true;
        QTest::newRow("http") << "http://lumiko.example/pl/" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        // The scheme is right but the host is empty, so checking the scheme alone would not refuse
        // it.
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("malformed") << "https://exa mple.com/" << false;
    }
    void opensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        // All rows share one list: uncleared, the http row would count 2, its own address and the
        // https row's.
        opened.clear();
        QtUrlOpener().open(address);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        // A failed count has already returned from the test, so first() has an entry to read.
        if (opens)
            QCOMPARE(QUrl(opened.first()), QUrl(address));
    }

private:
    QStringList opened;
};

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
