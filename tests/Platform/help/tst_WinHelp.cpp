// The help viewer: topics by context number, the contents, one window per
// owner, HELP_QUIT, and a help file that cannot be read.
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "HelpWindow.h"
#include "MsgBox.h"
#include "WinHelp.h"

class TestWinHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void oneWindowPerOwnerAndQuit();
    void takesInputBesideModalWindow_data();
    void takesInputBesideModalWindow();
    void unreadableFileReported_data();
    void unreadableFileReported();

private:
    QTemporaryDir mDir;
    QString mFile;
};

void TestWinHelp::initTestCase()
{
    QVERIFY(mDir.isValid());
    // Topics far apart, so that showing one means scrolling to it.
    QString filler;
    for (int i = 0; i < 80; ++i) filler += QStringLiteral("<p>Filler line %1.</p>\n").arg(i);
    const QString html = QStringLiteral(
                             "<html><head><title>Test Help</title></head><body>\n"
                             "<h1><a name=\"contents\"></a>Contents</h1>\n"
                             "<p><a href=\"#660\">Choosing the books</a></p>\n%1"
                             "<h2><a name=\"660\"></a>Choosing the books</h2>\n%1"
                             "<h2><a name=\"790\"></a>Options</h2>\n%1"
                             "</body></html>\n")
                             .arg(filler);
    mFile = mDir.filePath("SEARCH.HLP");
    QFile f(mFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
}

// The text of the line at the top of the window's view.
static QString topLine(help::HelpWindow* w)
{
    return w->browser()->cursorForPosition(QPoint(4, 4)).block().text();
}

void TestWinHelp::opens_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("status"); // a note in the status line

    QTest::newRow("topic 660") << int(help::HELP_CONTEXT) << 660 << "660" << "Choosing the books" << false;
    QTest::newRow("topic 790") << int(help::HELP_CONTEXT) << 790 << "790" << "Options" << false;
    QTest::newRow("contents") << int(help::HELP_CONTENTS) << 0 << "contents" << "Contents" << false;
    QTest::newRow("no such topic") << int(help::HELP_CONTEXT) << 1234 << "contents" << "Contents" << true;
}

void TestWinHelp::opens()
{
    QFETCH(int, command);
    QFETCH(int, data);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    QFETCH(bool, status);

    QWidget owner;
    owner.show();
    QVERIFY(help::WinHelp(&owner, mFile, command, data));
    help::HelpWindow* w = help::helpWindow(&owner);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowTitle(), QString("Test Help"));
    QCOMPARE(w->browser()->source(), QUrl::fromLocalFile(mFile));
    QVERIFY(w->browser()->toPlainText().contains("Choosing the books"));
    QCOMPARE(w->topic(), topic);
    QCOMPARE(topLine(w), heading);
    QCOMPARE(w->statusText().contains(QString::number(data)), status);
    QCOMPARE(w->statusText().isEmpty(), !status);
    help::WinHelp(&owner, mFile, help::HELP_QUIT, 0);
}

void TestWinHelp::oneWindowPerOwnerAndQuit()
{
    QWidget owner, other;
    owner.show();
    other.show();

    // Closing help that was never opened does nothing.
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_QUIT, 0));
    QVERIFY(!help::helpWindow(&owner));

    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTENTS, 0));
    QPointer<help::HelpWindow> first = help::helpWindow(&owner);
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    QCOMPARE(help::helpWindow(&owner), first.data()); // reused
    QCOMPARE(topLine(first), QString("Choosing the books"));

    // Another owner gets its own window, and its HELP_QUIT leaves this one.
    QVERIFY(help::WinHelp(&other, mFile, help::HELP_CONTEXT, 790));
    QVERIFY(help::helpWindow(&other) && help::helpWindow(&other) != first.data());
    help::WinHelp(&other, mFile, help::HELP_QUIT, 0);
    QVERIFY(!help::helpWindow(&other));
    QVERIFY(first && first->isVisible());

    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_QUIT, 0));
    QVERIFY(!help::helpWindow(&owner));
    QVERIFY(!first || !first->isVisible());
    QTRY_VERIFY(!first); // and it is gone

    // Closed by the user, a new one opens next time.
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTENTS, 0));
    QPointer<help::HelpWindow> second = help::helpWindow(&owner);
    second->close();
    QTRY_VERIFY(!second);
    QVERIFY(!help::helpWindow(&owner));
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    QVERIFY(help::helpWindow(&owner));
    help::WinHelp(&owner, mFile, help::HELP_QUIT, 0);
}

void TestWinHelp::takesInputBesideModalWindow_data()
{
    QTest::addColumn<bool>("openBefore");    // help open before the modal window opens
    QTest::addColumn<bool>("askedInModal");  // help asked for in the modal window
    QTest::newRow("asked for in the modal window") << false << true;
    QTest::newRow("open before, asked again") << true << true;
    QTest::newRow("open before, not asked again") << true << false;
}

// Help asked for in a modal window (or open already when one opens) is read,
// scrolled and closed while that window stays open. The keys go the way the
// player's do, through the window system, where a blocked window gets none.
void TestWinHelp::takesInputBesideModalWindow()
{
    QFETCH(bool, openBefore);
    QFETCH(bool, askedInModal);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    if (openBefore) QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    QWidget modal(&owner, Qt::Dialog);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    if (askedInModal) QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    QPointer<help::HelpWindow> w = help::helpWindow(&owner);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWindow* window = w->windowHandle();

    const int before = w->browser()->verticalScrollBar()->value();
    QTest::keyClick(window, Qt::Key_PageDown);
    QVERIFY(w->browser()->verticalScrollBar()->value() > before);
    QVERIFY(topLine(w) != QString("Choosing the books"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!w);
    QVERIFY(modal.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &modal);
    QVERIFY(!help::helpWindow(&owner));

    // Once the modal window has gone, help opened again still takes input.
    modal.hide();
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    w = help::helpWindow(&owner);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!w);
}

void TestWinHelp::unreadableFileReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << mDir.filePath("NOHELP.HLP");
    QTest::newRow("a folder") << mDir.path();
}

void TestWinHelp::unreadableFileReported()
{
    QFETCH(QString, file);
    QWidget owner;
    owner.show();
    rt::MsgBoxAnswerer answerer;
    QVERIFY(!help::WinHelp(&owner, file, help::HELP_CONTEXT, 660));
    QCOMPARE(answerer.log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = answerer.log().front();
    QVERIFY2(box.text.contains(file), qPrintable(box.text));
    QCOMPARE(box.buttons, int(rt::vbOKOnly));
    QCOMPARE(box.icon, int(rt::vbExclamation));
    QVERIFY(!help::helpWindow(&owner)); // no empty window

    // An open window stays as it was.
    QVERIFY(help::WinHelp(&owner, mFile, help::HELP_CONTEXT, 660));
    QVERIFY(!help::WinHelp(&owner, file, help::HELP_CONTENTS, 0));
    QCOMPARE(answerer.log().size(), std::size_t(2));
    QCOMPARE(help::helpWindow(&owner)->topic(), QString("660"));
    help::WinHelp(&owner, mFile, help::HELP_QUIT, 0);
}

QTEST_MAIN(TestWinHelp)
#include "tst_WinHelp.moc"
