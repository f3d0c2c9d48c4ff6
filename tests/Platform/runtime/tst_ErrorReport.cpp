/*
 * Checks the text of an error report and how reports are added to a log file. errorReport joins
 * its lines with CR LF: a heading of names and version, then the time in month/day/year 12-hour
 * form, then the error number and description. After those comes one indented name = value line
 * per watched variable. One overload takes the time; the other takes a heading built by
 * reportHeading and stamps the current time. appendLogEntry adds an entry to a text file and
 * raises an rt::Error when the folder is missing.
 */
#include "ErrorReport.h"
#include "Files.h"
#include "Text.h"

#include <QTemporaryDir>
#include <QtTest>

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void threeLines();
    void programHeadingAndWatchedVariables();
    void timeLineIsNow();
    void logEntryBytes();
    void logInMissingFolderRaises();
};

void TestErrorReport::threeLines()
{
    const QDateTime when(QDate(2024, 3, 7), QTime(15, 4, 5));
    const rt::Error e(rt::ComponentErrorBase + 30030, QStringLiteral("Utilities.FileHandler"),
                      QStringLiteral("AppendData Error"));
    // With an empty program name, the heading is the error's source, class and procedure joined by
    // dots, then the version after a space.
    const QString report = rt::errorReport(e, QString(), QStringLiteral("FileHandler"), QStringLiteral("AppendData"),
                                           QStringLiteral("1.01"), {}, when);
    // The hour has no leading zero, and the number is followed by a colon and two spaces.
    QCOMPARE(report, QStringLiteral("Utilities.FileHandler.FileHandler.AppendData 1.01\r\n"
                                    "3/7/2024 3:04:05 PM\r\n"
                                    "-2147191474:  AppendData Error"));
}

void TestErrorReport::programHeadingAndWatchedVariables()
{
    const QDateTime when(QDate(2024, 1, 2), QTime(9, 0, 0));
    const rt::Error e(rt::errFileNotFound, QStringLiteral("Wordglen"), QStringLiteral("File not found"));
    const QString report = rt::errorReport(
        e, QStringLiteral("Wordglen"), QStringLiteral("clsGrid"), QStringLiteral("GridLoad"), QStringLiteral("1.00"),
        {{QStringLiteral("FileName"), rt::Variant("C:\\Grids\\Cross.grd")},
         {QStringLiteral("ExitFlag"), rt::Variant(false)},
         {QStringLiteral("x"), rt::Variant(int16_t(-3))},
         {QStringLiteral("Started"), rt::Variant(when)},
         {QStringLiteral("Index"), rt::Variant::missing()}},
        when);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines, QStringList({QStringLiteral("Wordglen.Wordglen.clsGrid.GridLoad 1.00"),
                                 QStringLiteral("1/2/2024 9:00:00 AM"), QStringLiteral("53:  File not found"),
                                 QStringLiteral("  FileName = C:\\Grids\\Cross.grd"), QStringLiteral("  ExitFlag = False"),
                                 QStringLiteral("  x = -3"), QStringLiteral("  Started = 1/2/2024 9:00:00 AM"),
                                 QStringLiteral("  Index = ")}));
    // Lines are joined by CR LF, not ended by it.
    QVERIFY(!report.endsWith(QStringLiteral("\r\n")));
    // An error that the program's code raised without a source is the program's.
    const rt::Error unnamed(rt::errFileNotFound, QString(), QStringLiteral("File not found"));
    // An empty source takes the program's name, so this heading matches the first one.
    QCOMPARE(rt::errorReport(unnamed, QStringLiteral("Wordglen"), QStringLiteral("clsGrid"), QStringLiteral("GridLoad"),
                             QStringLiteral("1.00"), {}, when)
                 .section(QStringLiteral("\r\n"), 0, 0),
             lines[0]);
}

void TestErrorReport::timeLineIsNow()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString report = rt::errorReport(rt::reportHeading(QStringLiteral("s"), QString(), QStringLiteral("o"),
                                                             QStringLiteral("p"), QStringLiteral("100009")),
                                           5, QStringLiteral("Invalid procedure call or argument"));
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("s.o.p 100009"));
    const QDateTime stamped = rt::parseDateTimeText(lines[1]);
    QVERIFY(stamped.isValid());
    // The printed time has no milliseconds, so the lower bound drops the milliseconds of before.
    QVERIFY(stamped >= before.addMSecs(-before.time().msec()));
    QVERIFY(stamped <= QDateTime::currentDateTime());
}

void TestErrorReport::logEntryBytes()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("Wordglen.txt"));
    rt::appendLogEntry(log, QStringLiteral("a\r\nb\r\n5:  é"));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The entry is stored as UTF-8, with two CR LF before it and one after it.
    QCOMPARE(f.readAll(), QByteArray("\r\n\r\na\r\nb\r\n5:  \xc3\xa9\r\n"));
    f.close();
    rt::appendLogEntry(log, QStringLiteral("second"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A second entry goes after the first, in the same form, without replacing it.
    QCOMPARE(f.readAll(), QByteArray("\r\n\r\na\r\nb\r\n5:  \xc3\xa9\r\n\r\n\r\nsecond\r\n"));
}

void TestErrorReport::logInMissingFolderRaises()
{
    QTemporaryDir dir;
    try {
        rt::appendLogEntry(dir.filePath(QStringLiteral("missing/Utilities.txt")), QStringLiteral("r"));
        QFAIL("a log in a missing folder was reported as written");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errPathNotFound));
    }
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_ErrorReport.moc"
