/*
 * Checks the file handler's path and file members. FileName and FileExtension split path text,
 * AppendData writes one line per call, GetFileString reads a whole file and KillFile deletes one.
 * Each failure raises the member's own error number and appends a log entry with the member's
 * name, version and local values, read back through mCopy. Files for the writing tests lie in
 * mCopy.folder().
 */
#include "LibraryCopy.h"

using namespace Utilities;

class TestClsFileHandler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mFiles = create<_clsFileHandler>(); }
    void fileName_data();
    void fileName();
    void fileExtension_data();
    void fileExtension();
    void pathsBeyond16BitsRaiseTheirErrors();
    void appendDataAddsOneLinePerCall();
    void appendDataFailureRaisesItsError_data();
    void appendDataFailureRaisesItsError();
    void getFileString_data();
    void getFileString();
    void killFile();
    void members();

private:
    // Joins with '/', which the member also takes as a separator, as the "Linux path" row shows.
    QString path(const QString& name) const { return mCopy.folder() + u'/' + name; }

    LibraryCopy mCopy;
    com::Ptr<_clsFileHandler> mFiles;
};

void TestClsFileHandler::fileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // FileName takes the text after the last '\\' or '/' and cuts it at its first dot:
    // "C:\\Grids\\Cross.grd" gives "Cross", "a.b.grd" gives "a".
    QTest::newRow("design file") << "C:\\Grids\\Cross.grd" << "Cross";
    QTest::newRow("cut at the first dot") << "a.b.grd" << "a";
    QTest::newRow("ends in the separator") << "C:\\Grids\\" << "";
    QTest::newRow("bare name") << "Cross" << "Cross";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Linux path") << "/home/player/Custom Grids/Cross.grd" << "Cross";
    // The dot lies before the last separator, so only "file" is left to cut.
    QTest::newRow("folder dot is not the name's") << "C:\\my.dir\\file" << "file";
}

void TestClsFileHandler::fileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // Preset, so an empty result must come from the member.
    QString result = QStringLiteral("unset");
    com::check(mFiles->FileName(path, &result));
    QCOMPARE(result, name);
}

void TestClsFileHandler::fileExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    // FileExtension takes everything after the last dot, without regard to separators, so
    // "C:\\my.dir\\file" gives "dir\\file". No dot, or a dot at the end, gives empty.
    QTest::newRow("design file") << "C:\\Grids\\Cross.grd" << "grd";
    QTest::newRow("last dot") << "archive.tar.gz" << "gz";
    QTest::newRow("ends in a dot") << "name." << "";
    QTest::newRow("folder dot counts") << "C:\\my.dir\\file" << "dir\\file";
    QTest::newRow("no dot") << "C:\\Grids\\Cross" << "";
    QTest::newRow("empty") << "" << "";
}

void TestClsFileHandler::fileExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QString result = QStringLiteral("unset");
    com::check(mFiles->FileExtension(&path, &result));
    QCOMPARE(result, extension);
}

void TestClsFileHandler::pathsBeyond16BitsRaiseTheirErrors()
{
    // Paths of 32767 characters are accepted by both members; 32765 plus ".a" makes the same
    // length for FileExtension.
    QString longest = QString(32765, u'x') + QStringLiteral(".a");
    QString result;
    com::check(mFiles->FileName(QString(32767, u'x'), &result));
    com::check(mFiles->FileExtension(&longest, &result));

    QString tooLong = QString(32767, u'x') + QStringLiteral(".a");
    // At 32769 characters each member fails with its own number and logs Overflow with x = 0 and
    // the path.
    QCOMPARE_RAISED(mFiles->FileName(tooLong, &result), -2147191473, "Utilities.FileHandler", "FileName Error");
    QCOMPARE_RAISED(mFiles->FileExtension(&tooLong, &result), -2147191472, "Utilities.FileHandler",
                    "FileExtension Error");
    const QByteArray log = mCopy.logBytes();
    QVERIFY(log.contains("Utilities.FileHandler.FileName 1.01\r\n"));
    QVERIFY(log.contains("\r\n6:  Overflow\r\n  x = 0\r\n  PathName = xxx"));
    QVERIFY(log.contains("Utilities.FileHandler.FileExtension 1.01\r\n"));
}

void TestClsFileHandler::appendDataAddsOneLinePerCall()
{
    QString file = path(QStringLiteral("Design.grd"));
    // An empty line still adds its line end.
    for (QString line : {QStringLiteral("0101"), QStringLiteral(""), QStringLiteral("1111")})
        com::check(mFiles->AppendData(&file, &line));
    // Each call added its text and "\r\n".
    QCOMPARE(rt::readText(file), QStringLiteral("0101\r\n\r\n1111\r\n"));
}

void TestClsFileHandler::appendDataFailureRaisesItsError_data()
{
    QTest::addColumn<QString>("file"); // in the test's folder unless absolute
    QTest::addColumn<bool>("numberOneHeld");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("open"); // CloseFlag: the failure struck with the file open
    QTest::addColumn<int>("number");
    // The open fails, so nothing was open: CloseFlag False, with FileHandle 1, the first free
    // number.
    QTest::newRow("missing folder: the open fails") << "missing folder/Design.grd" << false << "76:  Path not found"
                                                    << false << 1;
    // /dev/full accepts the open and fails on the write, so the failure comes with the file open:
    // CloseFlag True.
    QTest::newRow("full disk: the write fails") << "/dev/full" << false << "61:  Disk full" << true << 1;
    // With number 1 held by the test, the member takes 2, which the log shows as FileHandle.
    QTest::newRow("number 1 held by another file") << "missing folder/Design.grd" << true << "76:  Path not found"
                                                   << false << 2;
}

void TestClsFileHandler::appendDataFailureRaisesItsError()
{
    QFETCH(QString, file);
    QFETCH(bool, numberOneHeld);
    QFETCH(QString, error);
    QFETCH(bool, open);
    QFETCH(int, number);
    if (!file.startsWith(u'/')) file = path(file);
    rt::TextFile held;
    if (numberOneHeld) held.open(path(QStringLiteral("held.txt")), rt::TextFile::Append, 1);
    // Only the log text added by this call is compared.
    const qsizetype logged = mCopy.logBytes().size();
    QString data = QStringLiteral("0101");
    QCOMPARE_RAISED(mFiles->AppendData(&file, &data), -2147191474, "Utilities.FileHandler", "AppendData Error");
    const QString entry = QString::fromUtf8(mCopy.logBytes().mid(logged));
    // The entry ends with the error, ExitFlag False, both arguments, CloseFlag and FileHandle.
    QVERIFY2(entry.endsWith(QStringLiteral("\r\n%1\r\n  ExitFlag = False\r\n  FileName = %2\r\n  Data = 0101\r\n"
                                           "  CloseFlag = %3\r\n  FileHandle = %4\r\n")
                                .arg(error, file, open ? "True" : "False")
                                .arg(number)),
             qPrintable(entry));
    // The member closed what it opened: its number is free again.
    QCOMPARE(rt::FreeFile(), int16_t(numberOneHeld ? 2 : 1));
}

void TestClsFileHandler::getFileString_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("two lines") << true << QByteArray("one\r\ntwo\r\n");
    // The bytes are UTF-8 and the expected text uses fromUtf8, so the member must decode the file
    // as UTF-8.
    QTest::newRow("8-bit text") << true << QByteArray("Gen\xc3\xa8se");
}

void TestClsFileHandler::getFileString()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QString file = path(QStringLiteral("read.txt"));
    QFile::remove(file);
    if (exists) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A missing or empty file must replace the left-over text with an empty string.
    QString text = QStringLiteral("left over");
    com::check(mFiles->GetFileString(&text, &file));
    QCOMPARE(text, QString::fromUtf8(bytes));
}

void TestClsFileHandler::killFile()
{
    QString file = path(QStringLiteral("kill.txt"));
    rt::writeText(file, QStringLiteral("x"));
    com::check(mFiles->KillFile(&file));
    QVERIFY(!QFile::exists(file));
    com::check(mFiles->KillFile(&file)); // a missing file is no error
}

void TestClsFileHandler::members()
{
    QString text;
    int16_t version = 0;
    int32_t number = 0;
    com::check(mFiles->get_Name(&text));
    QCOMPARE(text, QStringLiteral("FileHandler"));
    com::check(mFiles->get_VersionInt(&version));
    // Version 101 is the "1.01" in each log heading. The error numbers run consecutively:
    // AppendData, then FileName, then FileExtension, the same numbers raised above.
    QCOMPARE(version, int16_t(101));
    com::check(mFiles->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.01"));
    com::check(mFiles->get_errAppendData(&number));
    QCOMPARE(number, -2147191474);
    com::check(mFiles->get_errFileName(&number));
    QCOMPARE(number, -2147191473);
    com::check(mFiles->get_errFileExtension(&number));
    QCOMPARE(number, -2147191472);
}

QTEST_GUILESS_MAIN(TestClsFileHandler)
#include "tst_clsFileHandler.moc"
