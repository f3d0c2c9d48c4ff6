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
    void appendDataFailureRaisesItsError();
    void getFileString_data();
    void getFileString();
    void killFile();
    void members();

private:
    QString path(const QString& name) const { return mCopy.folder() + u'/' + name; }

    LibraryCopy mCopy;
    com::Ptr<_clsFileHandler> mFiles;
};

void TestClsFileHandler::fileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("design file") << "C:\\Grids\\Cross.grd" << "Cross";
    QTest::newRow("cut at the first dot") << "a.b.grd" << "a";
    QTest::newRow("ends in the separator") << "C:\\Grids\\" << "";
    QTest::newRow("bare name") << "Cross" << "Cross";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Linux path") << "/home/player/Custom Grids/Cross.grd" << "Cross";
    QTest::newRow("folder dot is not the name's") << "C:\\my.dir\\file" << "file";
}

void TestClsFileHandler::fileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QString result = QStringLiteral("unset");
    com::check(mFiles->FileName(path, &result));
    QCOMPARE(result, name);
}

void TestClsFileHandler::fileExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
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
    QString longest = QString(32765, u'x') + QStringLiteral(".a");
    QString result;
    com::check(mFiles->FileName(QString(32767, u'x'), &result));
    com::check(mFiles->FileExtension(&longest, &result));

    QString tooLong = QString(32767, u'x') + QStringLiteral(".a");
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
    for (QString line : {QStringLiteral("0101"), QStringLiteral(""), QStringLiteral("1111")})
        com::check(mFiles->AppendData(&file, &line));
    QCOMPARE(rt::readText(file), QStringLiteral("0101\r\n\r\n1111\r\n"));
}

void TestClsFileHandler::appendDataFailureRaisesItsError()
{
    QString file = path(QStringLiteral("missing folder/Design.grd"));
    QString data = QStringLiteral("0101");
    QCOMPARE_RAISED(mFiles->AppendData(&file, &data), -2147191474, "Utilities.FileHandler", "AppendData Error");
    QVERIFY(mCopy.logBytes().contains(QStringLiteral("\r\n  ExitFlag = False\r\n  FileName = %1\r\n  Data = 0101\r\n"
                                                     "  CloseFlag = False\r\n  FileHandle = 0\r\n")
                                          .arg(file)
                                          .toUtf8()));
}

void TestClsFileHandler::getFileString_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("two lines") << true << QByteArray("one\r\ntwo\r\n");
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
