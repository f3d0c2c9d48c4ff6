// The book selection and the rebuild of WordList: what is rebuilt when, the
// statement, the captions, the close box and help.
#include <QTextBrowser>

#include "HelpBesideModal.h"
#include "ModalWindow.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "frmSelectBooks.h"

namespace {

// Title that every failure report is expected to carry; failedRebuildReported and captionFailures
// compare it with the first logged message box.
const QString kSupportTitle = "Sorry.  An Unanticipated Error Has Occurred";
const QString kMarker = "zzmarker";

} // namespace

// Each test gets a freshly reset folder, a new message-box answerer and a new running program, so
// no word list, form state or logged box carries over between tests.
class TestFrmSelectBooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init();
    // The program is released before the answerer, so the answerer still exists while the program
    // is torn down.
    void cleanup()
    {
        mProgram.reset();
        mAnswerer.reset();
    }
    void rebuild_data();
    void rebuild();
    void failedRebuildReported();
    void activation();
    void captionFailures_data();
    void captionFailures();
    void closeBox();
    void closeBoxRefused();
    void help();

private:
    // Asks the running program for the form on every call instead of caching it; closeBox depends
    // on this to get a newly loaded instance after the first one is unloaded.
    frmSelectBooks& books() const { return static_cast<frmSelectBooks&>((*mProgram)->frmSelectBooks()); }
    // Shows the window modally and runs `action` in it.
    void showAnd(std::function<void(frmSelectBooks&)> action);
    // A word that no rebuild puts in, so that a rebuild shows by its absence.
    void addMarker() const { ProgramFolder::execute(mFolder->database(), "INSERT INTO WordList VALUES ('" + kMarker + "')"); }

    std::unique_ptr<ProgramFolder> mFolder;
    std::unique_ptr<RunningProgram> mProgram;
    std::unique_ptr<rt::MsgBoxAnswerer> mAnswerer;
};

// The folder is reset before the program starts, so the program loads from fresh data, and the
// answerer exists first, so boxes raised during loading are recorded.
void TestFrmSelectBooks::init()
{
    mFolder->reset();
    mAnswerer = std::make_unique<rt::MsgBoxAnswerer>();
    mProgram = std::make_unique<RunningProgram>();
    QVERIFY((*mProgram)->isLoaded());
}

// The callback must be registered before Show, because a modal Show returns only once the window
// closes; every action passed in therefore ends by pressing cmdExit or closing the window.
void TestFrmSelectBooks::showAnd(std::function<void(frmSelectBooks&)> action)
{
    whenShown("frmSelectBooks", [action](QWidget* window) { action(*static_cast<frmSelectBooks*>(window)); });
    books().Show(forms::Form::vbModal);
}

// Each row gives the buttons pressed in order, whether WordList should be rebuilt, and the words a
// rebuild should leave; the form starts with books 40 to 43 checked, as closeBox shows.
void TestFrmSelectBooks::rebuild_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QStringList>("words");

    const QStringList gospels = kjvWordsOf(bookRange(40, 43));
    QTest::newRow("extract without a change") << QStringList{"extract"} << false << gospels;
    QTest::newRow("OK without a change") << QStringList{"ok"} << false << gospels;
    // Undoing a change still counts as a change, so WordList is rebuilt even though the selection
    // ends where it began.
    QTest::newRow("unchecked and checked again") << QStringList{"uncheck 41", "check 41", "extract"} << true << gospels;
    QTest::newRow("Select All Old, then OK") << QStringList{"selectOld", "ok"} << true << kjvWordsOf(bookRange(1, 43));
    // With no book checked, the rebuild leaves WordList empty and the count becomes "0".
    QTest::newRow("no box checked") << QStringList{"deselectNew", "ok"} << true << QStringList();
    QTest::newRow("one book") << QStringList{"deselectNew", "check 45", "extract"} << true << kjvWordsOf({45});
    QTest::newRow("every book, each word once")
        << QStringList{"selectOld", "selectNew", "extract"} << true << kjvWordsOf(bookRange(1, 66));
}

void TestFrmSelectBooks::rebuild()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, rebuilt);
    QFETCH(QStringList, words);
    frmSelectBooks& b = books();
    addMarker();
    for (const QString& action : actions) {
        // Command text such as "check 45" is split after its fixed prefix: mid(6) gives "45",
        // which picks chkBook(45); any other text fails the row.
        if (action == "extract") b.cmdExtract->setValue(true);
        else if (action == "ok") b.cmdExit->setValue(true);
        else if (action == "selectOld") b.cmdSelectOld->setValue(true);
        else if (action == "deselectOld") b.cmdDeselectOld->setValue(true);
        else if (action == "selectNew") b.cmdSelectNew->setValue(true);
        else if (action == "deselectNew") b.cmdDeselectNew->setValue(true);
        else if (action.startsWith("check ")) b.chkBook(action.mid(6).toInt())->setValue(true);
        else if (action.startsWith("uncheck ")) b.chkBook(action.mid(8).toInt())->setValue(false);
        else QFAIL(qPrintable(action));
    }
    // Without a rebuild the marker is still in WordList, so it is added and sorted into the
    // expected list for the comparison.
    QStringList expected = words;
    if (!rebuilt) {
        expected << kMarker;
        expected.sort();
    }
    QCOMPARE(mFolder->wordList(), expected);
    // After a rebuild the count is the size of the new list, for example "0" for no box checked;
    // otherwise it still shows the gospel count set when the program loaded.
    QCOMPARE(b.txtWordCount->Text(), QString::number(rebuilt ? words.size() : kjvWordsOf(bookRange(40, 43)).size()));
    // Whatever was pressed, the request to rebuild is cleared, the window is hidden and no message
    // box appeared.
    QVERIFY(!b.ExtractWords);
    QVERIFY(!b.isVisible());
    QVERIFY(mAnswerer->log().empty());
}

// Dropping KJV makes the INSERT fail after WordList has been emptied; setting ExtractWords forces
// Extract to try a rebuild even though no box changed.
void TestFrmSelectBooks::failedRebuildReported()
{
    frmSelectBooks& b = books();
    const QString count = b.txtWordCount->Text();
    ProgramFolder::execute(mFolder->database(), "DROP TABLE KJV");
    b.ExtractWords = true;
    b.cmdExtract->setValue(true);

    QCOMPARE(int(mAnswerer->log().size()), 1);
    QCOMPARE(mAnswerer->log()[0].title, kSupportTitle);
    const QByteArray log = mFolder->logText();
    // The log names the failing procedure and dumps its variables, including the WHERE clause
    // built from the four checked gospels and the statement that failed.
    QVERIFY2(log.contains(".Wordglen.frmSelectBooks..cmdExtract_Click 1.00\r\n"), log.constData());
    QVERIFY2(log.contains("\r\n  WhereClause =  WHERE \"KJV\".BookID = 40 OR \"KJV\".BookID = 41"
                          " OR \"KJV\".BookID = 42 OR \"KJV\".BookID = 43\r\n"
                          "  x = 67\r\n"
                          "  Bible = KJV\r\n"
                          "  ExitFlag = False\r\n"
                          "  SQL = INSERT INTO WordList SELECT DISTINCT \"KJV\".Word FROM \"KJV\"\r\n"),
             log.constData());
    // Emptied before the failure; the count and the request to rebuild stay.
    QCOMPARE(mFolder->wordList(), QStringList());
    QCOMPARE(b.txtWordCount->Text(), count);
    QVERIFY(b.ExtractWords);
}

// Choosing the second translation rebuilds WordList immediately, and showing the form clears an
// ExtractWords flag that was set beforehand.
void TestFrmSelectBooks::activation()
{
    // Another translation: the word list is rebuilt from it at once, the captions follow it.
    (*mProgram)->cboBibleVersion->setListIndex(1);
    QCOMPARE(mFolder->wordList(), (QStringList{"Jesus", "life"}));
    books().ExtractWords = true;
    QStringList captions;
    bool extractWords = true;
    showAnd([&](frmSelectBooks& b) {
        captions << b.chkBook(1)->Caption() << b.chkBook(40)->Caption() << b.chkBook(66)->Caption();
        extractWords = b.ExtractWords;
        b.cmdExit->setValue(true);
    });
    QCOMPARE(captions, QStringList({"WEB Book 1", "WEB Book 40", "WEB Book 66"}));
    QVERIFY(!extractWords);
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmSelectBooks::captionFailures_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("caption66");
    // Each row gives a change to the book-name table, the Index the log should show and the
    // caption box 66 should keep; an extra 67th name fails at 67, while a missing or empty table
    // fails at 0.
    QTest::newRow("a 67th book name") << "INSERT INTO \"KJV-BookNames\" VALUES ('Extra')" << "67" << "KJV Book 66";
    QTest::newRow("no book names") << "DROP TABLE \"KJV-BookNames\"" << "0" << "123456789012345";
    QTest::newRow("empty book names") << "DELETE FROM \"KJV-BookNames\"" << "0" << "123456789012345";
}

void TestFrmSelectBooks::captionFailures()
{
    QFETCH(QString, change);
    QFETCH(QString, index);
    QFETCH(QString, caption66);
    ProgramFolder::execute(mFolder->database(), change);
    QString caption;
    showAnd([&](frmSelectBooks& b) {
        caption = b.chkBook(66)->Caption();
        b.cmdExit->setValue(true);
    });
    QCOMPARE(caption, caption66);
    QCOMPARE(int(mAnswerer->log().size()), 1);
    QCOMPARE(mAnswerer->log()[0].title, kSupportTitle);
    const QByteArray log = mFolder->logText();
    QVERIFY2(log.contains(".Wordglen.frmSelectBooks..DisplayInit 1.00\r\n"), log.constData());
    QVERIFY2(log.contains("\r\n  ExitFlag = False\r\n  Index = " + index.toUtf8() + "\r\n"), log.constData());
}

void TestFrmSelectBooks::closeBox()
{
    // QPointer shows whether the first instance still exists once it has been unloaded.
    QPointer<frmSelectBooks> first = &books();
    showAnd([](frmSelectBooks& b) {
        b.chkBook(40)->setValue(false);
        b.close();
    });
    // Closing acts like OK, and then the window is gone.
    QCOMPARE(mFolder->wordList(), kjvWordsOf(bookRange(41, 43)));
    QVERIFY(first && first->wasUnloaded());

    // The next reference loads it afresh from its design; the word list stays.
    frmSelectBooks& next = books();
    QVERIFY(&next != first.data());
    QVERIFY(next.isLoaded());
    // A fresh load returns to the design state: only books 40 to 43 checked, a count of "0" and no
    // pending rebuild.
    for (int n = 1; n <= 66; ++n) QCOMPARE(next.chkBook(n)->Value(), n >= 40 && n <= 43);
    QCOMPARE(next.txtWordCount->Text(), QString("0"));
    QVERIFY(!next.ExtractWords);
    QCOMPARE(mFolder->wordList(), kjvWordsOf(bookRange(41, 43)));
    QVERIFY(mAnswerer->log().empty());
}

// With cmdExit disabled, the close box is refused and the form stays loaded and visible; cmdExit
// is then enabled again so the window can be dismissed and showAnd can return.
void TestFrmSelectBooks::closeBoxRefused()
{
    bool stayed = false;
    showAnd([&](frmSelectBooks& b) {
        b.cmdExit->setEnabled(false);
        b.close();
        stayed = b.isVisible() && b.isLoaded();
        b.cmdExit->setEnabled(true);
        b.cmdExit->setValue(true);
    });
    QVERIFY(stayed);
    QVERIFY(books().isLoaded());
}

// Help pressed inside the modal form must open topic 660 beside it, scroll, close again and leave
// the form modal.
void TestFrmSelectBooks::help()
{
    HelpBesideModal use;
    showAnd([&](frmSelectBooks& b) {
        use = useHelpBeside(b, *b.cmdHelp, mProgram->window());
        b.cmdExit->setValue(true);
    });
    QCOMPARE(use.topic, QString("660"));
    QVERIFY(use.scrolled);
    QVERIFY(use.closed);
    QVERIFY(use.modalKept);
    QVERIFY(mAnswerer->log().empty());
}

QTEST_MAIN(TestFrmSelectBooks)
#include "tst_frmSelectBooks.moc"
