/*
 * Checks the library's log and error reports. Start-up deletes a log longer than 5000 bytes, once
 * per load. A failing member writes one framed entry and then raises its error.
 * clsSupport.ErrorHandler writes a report to the file it is given, or else to the library log, and
 * then shows a box. If the write fails, a box shows what could not be written. Each slot makes its
 * own LibraryCopy so the start-up runs afresh, and a MsgBoxAnswerer records every box so the slots
 * can check its title, text, buttons and icon.
 */
#include "LibraryCopy.h"
#include "MsgBox.h"
#include "Text.h"

#include <QDir>

using namespace Utilities;

namespace {

// The title every expected box carries.
const QString kTitle = QStringLiteral("Sorry.  An Unanticipated Error Has Occurred");

// Gives a file a known size of 'x' bytes, truncating what was there, so the start-up trim has
// something to measure.
void writeBytes(const QString& path, qsizetype size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(QByteArray(size, 'x')), size);
}

// Makes AppendData fail: its folder does not exist.
com::Status failingAppend(const LibraryCopy& copy, QString* file)
{
    *file = copy.folder() + QStringLiteral("/missing/Design.grd");
    // The missing subfolder in the path set above makes the append fail; the path goes back
    // through `file` so the slot can compare the logged FileName.
    QString data = QStringLiteral("0101");
    return create<_clsFileHandler>()->AppendData(file, &data);
}

// The box of clsSupport.ErrorHandler for a report written to `file`.
QString supportBox(const QString& file, const QString& libraryLog)
{
    // Ten lines joined by CR LF with none at the end; the report file and the library log fill the
    // second and third lines.
    return QStringList{QStringLiteral("Two information files MAY have been created:"), file, libraryLog, QString(),
                       QStringLiteral("Please be sure you have the latest software version"),
                       QStringLiteral("by checking the Quorvane Web site at"),
                       QStringLiteral(WORDGLEN_MAKER_WEBSITE), QString(),
                       QStringLiteral("If the files exist, please send them by EMail to"),
                       QStringLiteral(WORDGLEN_MAKER_EMAIL)}
        .join(QStringLiteral("\r\n"));
}

} // namespace

class TestLogs : public QObject {
    Q_OBJECT
private slots:
    void trimmedOncePerLoad_data();
    void trimmedOncePerLoad();
    void failingMemberWritesOneEntry();
    void supportWritesTheProgramLog();
    void supportWithoutFileNameWritesTheLibraryLog();
    void unwritableProgramLogShowsTwoBoxes();
    void unwritableLibraryLogStillRaises();
};

// The boundary is 5000: a log of exactly 5000 bytes stays and one byte more is deleted.
void TestLogs::trimmedOncePerLoad_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("5000 bytes kept") << 5000 << true;
    QTest::newRow("5001 bytes deleted") << 5001 << false;
    QTest::newRow("20000 bytes deleted") << 20000 << false;
}

void TestLogs::trimmedOncePerLoad()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    // Declared inside the slot, so each data row gets a fresh load and its own start-up.
    LibraryCopy copy; // a fresh load: its start-up runs on the first object
    writeBytes(copy.log(), size);
    // The first object runs start-up, which makes the keep-or-delete decision.
    QVERIFY(create<_clsTime>());
    QCOMPARE(QFile::exists(copy.log()), kept);
    if (kept) QCOMPARE(QFileInfo(copy.log()).size(), qint64(size));

    // Once per load: a long log stays however many objects follow.
    writeBytes(copy.log(), 6000);
    // Six more objects; if the trim ran again, the 6000-byte log would be deleted.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(create<_clsSupport>());
        QVERIFY(create<_clsMultiTask>());
    }
    QCOMPARE(QFileInfo(copy.log()).size(), qint64(6000));
}

void TestLogs::failingMemberWritesOneEntry()
{
    LibraryCopy copy;
    writeBytes(copy.log(), 5001); // deleted at start-up; the entry begins the log anew
    QString file;
    // One second earlier, so a time stamp cut to whole seconds still compares at or after
    // `before`.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QCOMPARE_RAISED(failingAppend(copy, &file), -2147191474, "Utilities.FileHandler", "AppendData Error");

    const QString log = QString::fromUtf8(copy.logBytes());
    QVERIFY2(log.startsWith(QStringLiteral("\r\n\r\n")) && log.endsWith(QStringLiteral("\r\n")), qPrintable(log));
    // Strips the framing, 4 characters in front and 2 behind: "\r\n\r\nA\r\nB\r\n" (10 characters)
    // gives mid(4, 4) = "A\r\nB".
    const QStringList lines = log.mid(4, log.size() - 6).split(QStringLiteral("\r\n"));
    // A header, a time, the error line and five variable lines.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0], QStringLiteral("Utilities.FileHandler.AppendData 1.01"));
    const QDateTime when = rt::parseDateTimeText(lines[1]);
    QVERIFY2(when >= before && when <= QDateTime::currentDateTime(), qPrintable(lines[1]));
    // The error line is the number, a colon, two spaces and the text; each variable follows,
    // indented by two spaces.
    QCOMPARE(lines.mid(2), (QStringList{"76:  Path not found", "  ExitFlag = False", "  FileName = " + file,
                                        "  Data = 0101", "  CloseFlag = False", "  FileHandle = 1"}));
}

void TestLogs::supportWritesTheProgramLog()
{
    LibraryCopy copy;
    rt::MsgBoxAnswerer ok;
    QString file = copy.folder() + QStringLiteral("/Wordglen.txt");
    QString report = QStringLiteral("Utilities.FileHandler.Wordglen.clsGrid.GridSave 1.00\r\nwhen\r\n-2147191474:  AppendData Error");
    com::check(create<_clsSupport>()->ErrorHandler(&file, &report));
    // The report is framed as log entries are: two CR LF before it and one after.
    QCOMPARE(rt::readText(file), QStringLiteral("\r\n\r\n") + report + QStringLiteral("\r\n"));
    // Given a file name, the handler leaves the library log alone.
    QVERIFY(!QFile::exists(copy.log()));
    QCOMPARE(ok.log().size(), size_t(1));
    QCOMPARE(ok.log()[0].title, kTitle);
    QCOMPARE(ok.log()[0].text, supportBox(file, copy.log()));
    QCOMPARE(ok.log()[0].buttons, int(rt::vbOKOnly));
    // No icon flag is set: a plain OK box.
    QCOMPARE(ok.log()[0].icon, 0);
}

void TestLogs::supportWithoutFileNameWritesTheLibraryLog()
{
    LibraryCopy copy;
    rt::MsgBoxAnswerer ok;
    QString file;
    QString report = QStringLiteral("report");
    com::check(create<_clsSupport>()->ErrorHandler(&file, &report));
    // The empty name is replaced by the library log's path, and that path is written back into the
    // caller's variable.
    QCOMPARE(file, copy.log()); // the caller's variable holds the path it was given
    QCOMPARE(copy.logBytes(), QByteArray("\r\n\r\nreport\r\n"));
    QCOMPARE(ok.log().size(), size_t(1));
    // Both path lines of the box are then the library log.
    QCOMPARE(ok.log()[0].text, supportBox(copy.log(), copy.log()));
}

void TestLogs::unwritableProgramLogShowsTwoBoxes()
{
    LibraryCopy copy;
    rt::MsgBoxAnswerer ok;
    QString file = copy.folder() + QStringLiteral("/missing/Wordglen.txt");
    QString report = QStringLiteral("line one\r\nline two");
    // The failed write does not reach the caller as an error.
    QCOMPARE(create<_clsSupport>()->ErrorHandler(&file, &report), com::S_OK); // the caller carries on
    // The first box reports the failed write; the second is the usual box.
    QCOMPARE(ok.log().size(), size_t(2));
    QCOMPARE(ok.log()[0].title, kTitle);
    // The report's own CR LF stays inside the Data value, so "line two" stands on a line of its
    // own.
    QCOMPARE(ok.log()[0].text,
             QStringList({"Utilities.modMain.ErrorAppendData 1.00.009", "76:  Path not found", "FileName = " + file,
                          "Data = line one", "line two", "", "Please write this information down and contact Quorvane.",
                          "Thank you."})
                 .join(QStringLiteral("\r\n")));
    QCOMPARE(ok.log()[0].buttons, int(rt::vbOKOnly));
    QCOMPARE(ok.log()[0].icon, 0);
    QCOMPARE(ok.log()[1].text, supportBox(file, copy.log()));
}

void TestLogs::unwritableLibraryLogStillRaises()
{
    LibraryCopy copy;
    // A folder at the log's path makes writing the log fail.
    QVERIFY(QDir(copy.folder()).mkdir(QStringLiteral("Utilities.txt"))); // a folder where the log should be
    rt::MsgBoxAnswerer ok;
    QString file;
    // The member still raises the same error as when the log can be written.
    QCOMPARE_RAISED(failingAppend(copy, &file), -2147191474, "Utilities.FileHandler", "AppendData Error");
    QCOMPARE(ok.log().size(), size_t(1));
    const QStringList lines = ok.log()[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], QStringLiteral("Utilities.modMain.ErrorAppendData 1.00.009"));
    QCOMPARE(lines[2], QStringLiteral("FileName = ") + copy.log());
    // The box's Data value starts with the entry's header, so the box shows the entry that could
    // not be written.
    QCOMPARE(lines[3], QStringLiteral("Data = Utilities.FileHandler.AppendData 1.01"));
}

QTEST_GUILESS_MAIN(TestLogs)
#include "tst_Logs.moc"
