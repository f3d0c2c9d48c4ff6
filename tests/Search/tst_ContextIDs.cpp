// Help through the program: the help file beside the program, topics by
// number, the contents, and closing the viewer.
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "ContextIDs.h"
#include "HelpWindow.h"
#include "MsgBox.h"
#include "Program.h"
#include "WinHelp.h"

class TestContextIDs : public QObject {
    Q_OBJECT

private slots:
    void helpFilePath_data();
    void helpFilePath();
    void topicsAndQuit_data();
    void topicsAndQuit();
    void quitWithoutWindow();
};

void TestContextIDs::helpFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    // A folder without a trailing separator gets "/" before the file name.
    QTest::newRow("a folder") << "/opt/wordglen" << "/opt/wordglen/SEARCH.HLP";
    QTest::newRow("the root") << "/" << "/SEARCH.HLP";
    // A backslash also counts as a separator, so none is added after "C:\\".
    QTest::newRow("a drive's root") << "C:\\" << "C:\\SEARCH.HLP";
    // Trailing blanks are looked past when checking for a separator, so no "/" is added, yet the
    // blanks stay in the path.
    QTest::newRow("blanks after the separator") << "/ " << "/ SEARCH.HLP";
}

void TestContextIDs::helpFilePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QCOMPARE(HelpFilePath(folder), file);
}

void TestContextIDs::topicsAndQuit_data()
{
    QTest::addColumn<int>("context"); // 0: the contents
    QTest::addColumn<QString>("topic");
    QTest::newRow("book selection") << 660 << "660";
    QTest::newRow("options") << 790 << "790";
    QTest::newRow("verse editor") << 1060 << "1060";
    QTest::newRow("contents") << 0 << "contents";
}

void TestContextIDs::topicsAndQuit()
{
    QFETCH(int, context);
    QFETCH(QString, topic);
    // The folder must be set before HelpInitialize, which the next check shows takes the help file
    // from it.
    rt::setProgramFolder(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR"));
    QWidget owner;
    HelpInitialize(&owner);
    QCOMPARE(HelpFile(), rt::programFolder() + "/SEARCH.HLP");

    // Created before the help calls so that any message box is answered instead of blocking; its
    // log must stay empty.
    rt::MsgBoxAnswerer answerer;
    if (context)
        HelpShowContext(context);
    else
        HelpShowContents();
    // A QPointer turns null if HelpQuit deletes the window, so the later checks read no freed
    // memory.
    QPointer<help::HelpWindow> window = help::helpWindow(&owner);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->topic(), topic);

    HelpQuit();
    QVERIFY(!help::helpWindow(&owner));
    QVERIFY(!window || !window->isVisible());
    QVERIFY(answerer.log().empty());
}

void TestContextIDs::quitWithoutWindow()
{
    QWidget owner;
    HelpInitialize(&owner);
    rt::MsgBoxAnswerer answerer;
    // With no help window ever opened, quitting must still work without raising an error box.
    HelpQuit();
    QVERIFY(!help::helpWindow(&owner));
    QVERIFY(answerer.log().empty());
}

QTEST_MAIN(TestContextIDs)
#include "tst_ContextIDs.moc"
