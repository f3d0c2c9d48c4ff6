/*
 * Checks the file helpers: existence, length, copy, replace and delete. It also checks the error
 * number each helper raises for a missing file, a missing folder or a full disk. Further tests
 * cover paths written with backslashes, listing by wildcard, reading text as lines, appending, and
 * TextFile with numbers from FreeFile. The private helpers write and read raw bytes in one
 * temporary folder that lives as long as the test object. Each rt call is therefore checked
 * against the bytes on disk rather than against another rt call.
 */
#include "Error.h"
#include "Files.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <functional>

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void existsLengthCopyDelete();
    void errors_data();
    void errors();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void backslashSeparators();
    void listingByPattern();
    void readLines_data();
    void readLines();
    void appendKeepsBytes();
    void fileNumbers();

private:
    // Every name resolves inside the one temporary folder shared by all tests of this object.
    QString path(const QString& name) const { return mDir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(path(name));
        // Returns a marker instead of an empty array, so a missing file never compares equal to an
        // empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir mDir;
};

void TestFiles::existsLengthCopyDelete()
{
    // The 5001 bytes are checked again by FileLen and by the copy.
    write(QStringLiteral("Bibles.mdb"), QByteArray(5001, 'x'));
    QVERIFY(rt::fileExists(path(QStringLiteral("Bibles.mdb"))));
    // Only regular files count: a folder and an empty name both give false.
    QVERIFY(!rt::fileExists(mDir.path())); // a folder is not a file
    QVERIFY(!rt::fileExists(QString()));
    QCOMPARE(rt::FileLen(path(QStringLiteral("Bibles.mdb"))), int64_t(5001));

    write(QStringLiteral("Compacted.bak"), "old and longer contents");
    // Shared with the group, and with execute bits, which no new file gets whatever the umask.
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                        | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    QVERIFY(QFile::setPermissions(path(QStringLiteral("Compacted.bak")), shared));
    // The destination ends up with exactly the source's bytes.
    rt::FileCopy(path(QStringLiteral("Bibles.mdb")), path(QStringLiteral("Compacted.bak")));
    QCOMPARE(bytesOf(QStringLiteral("Compacted.bak")), QByteArray(5001, 'x'));
    // The file written over keeps its permissions (another user may share it).
    const auto user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // permissions() also reports the bits for the current user. Those bits are masked out so that
    // the rest can be compared with what was set.
    QCOMPARE(QFile::permissions(path(QStringLiteral("Compacted.bak"))) & ~user, shared);
    // Nothing is left beside the destination.
    QCOMPARE(QDir(mDir.path()).entryList(QDir::Files).size(), 2);

    // A finished file takes the place of another in one step.
    write(QStringLiteral("Compacted.bak.new"), "new");
    rt::replaceFile(path(QStringLiteral("Compacted.bak.new")), path(QStringLiteral("Compacted.bak")));
    QCOMPARE(bytesOf(QStringLiteral("Compacted.bak")), QByteArray("new"));
    QVERIFY(!rt::fileExists(path(QStringLiteral("Compacted.bak.new"))));

    rt::Kill(path(QStringLiteral("Bibles.mdb")));
    QVERIFY(!rt::fileExists(path(QStringLiteral("Bibles.mdb"))));
}

using FileOp = std::function<void(const QString& folder)>;
Q_DECLARE_METATYPE(FileOp)

void TestFiles::errors_data()
{
    QTest::addColumn<FileOp>("op");
    QTest::addColumn<int>("number");
    // Each row is a call made on a fresh folder. A missing file gives errFileNotFound, and a
    // missing folder gives errPathNotFound.
    QTest::newRow("length of a missing file") << FileOp([](const QString& d) { rt::FileLen(d + "/none.txt"); }) << int(rt::errFileNotFound);
    QTest::newRow("delete a missing file") << FileOp([](const QString& d) { rt::Kill(d + "/none.txt"); }) << int(rt::errFileNotFound);
    QTest::newRow("copy a missing file") << FileOp([](const QString& d) { rt::FileCopy(d + "/none.txt", d + "/b.txt"); })
                                         << int(rt::errFileNotFound);
    QTest::newRow("copy into a missing folder")
        << FileOp([](const QString& d) {
               // a.txt is made first, so only the destination folder is missing.
               rt::appendText(d + "/a.txt", "a");
               rt::FileCopy(d + "/a.txt", d + "/nowhere/b.txt");
           })
        << int(rt::errPathNotFound);
    QTest::newRow("replace with a missing file")
        << FileOp([](const QString& d) { rt::replaceFile(d + "/none.new", d + "/b.txt"); }) << int(rt::errFileNotFound);
    QTest::newRow("read a missing file") << FileOp([](const QString& d) { rt::readLines(d + "/none.grd"); }) << int(rt::errFileNotFound);
    QTest::newRow("append in a missing folder") << FileOp([](const QString& d) { rt::appendText(d + "/nowhere/log.txt", "x"); })
                                                << int(rt::errPathNotFound);
    // Opening for reading needs the file to exist; opening for appending needs only the folder.
    QTest::newRow("open a missing file for reading")
        << FileOp([](const QString& d) { rt::TextFile().open(d + "/none.grd", rt::TextFile::Input, 1); })
        << int(rt::errFileNotFound);
    QTest::newRow("open for appending in a missing folder")
        << FileOp([](const QString& d) { rt::TextFile().open(d + "/nowhere/a.grd", rt::TextFile::Append, 1); })
        << int(rt::errPathNotFound);
    // /dev/full is a device on which every write fails for lack of space, so this row needs a
    // system that provides it.
    QTest::newRow("write to a full disk")
        << FileOp([](const QString&) {
               rt::TextFile file;
               file.open("/dev/full", rt::TextFile::Append, 1);
               file.print("0101\r\n");
           })
        << int(rt::errDiskFull);
}

void TestFiles::errors()
{
    QFETCH(FileOp, op);
    QFETCH(int, number);
    // Each row gets its own folder, so files made by one row, such as a.txt, cannot affect the
    // next row.
    QTemporaryDir dir;
    try {
        op(dir.path());
        QFAIL("no error raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, number);
    }
}

void TestFiles::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<FileOp>("op");
    QTest::newRow("text written over it") << FileOp([](const QString& d) { rt::writeText(d + "/Cross.grd", "0000\r\n"); });
    QTest::newRow("a copy over it") << FileOp([](const QString& d) { rt::FileCopy(d + "/source.txt", d + "/Cross.grd"); });
}

void TestFiles::fullDiskKeepsTheFile()
{
    QFETCH(FileOp, op);
    QTemporaryDir dir;
    rt::writeText(dir.filePath("Cross.grd"), "1111\r\n");
    rt::writeText(dir.filePath("source.txt"), "a longer text to copy\r\n");
    try {
        // full lives only inside the try block, so it is gone before the file is checked.
        FullDisk full;
        op(dir.path());
        QFAIL("no error raised");
    } catch (const rt::Error&) {
    }
    // The file as it was, and nothing left beside it.
    QCOMPARE(rt::readText(dir.filePath("Cross.grd")), QStringLiteral("1111\r\n"));
    // The two files are Cross.grd and source.txt.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestFiles::backslashSeparators()
{
    QVERIFY(QDir(mDir.path()).mkdir(QStringLiteral("Custom Grids")));
    const QString windowsStyle = mDir.path() + QStringLiteral("\\Custom Grids\\Cross.grd");
    // The backslashes in windowsStyle are taken as separators, so the bytes land in the subfolder.
    rt::appendText(windowsStyle, QStringLiteral("0101\r\n"));
    QCOMPARE(bytesOf(QStringLiteral("Custom Grids/Cross.grd")), QByteArray("0101\r\n"));
    QVERIFY(rt::fileExists(windowsStyle));
    QCOMPARE(rt::FileLen(windowsStyle), int64_t(6));
    QCOMPARE(rt::listFiles(mDir.path() + QStringLiteral("\\Custom Grids"), QStringLiteral("*.grd")), QStringList{"Cross.grd"});
    // localPath only turns backslashes into slashes; the drive letter is kept.
    QCOMPARE(rt::localPath(QStringLiteral("C:\\Grids\\Cross.grd")), QStringLiteral("C:/Grids/Cross.grd"));
    // What the player reads has one separator, the system's.
    QCOMPARE(rt::nativePath(windowsStyle), QDir::toNativeSeparators(mDir.path() + QStringLiteral("/Custom Grids/Cross.grd")));
}

void TestFiles::listingByPattern()
{
    QTemporaryDir dir;
    // Only three of these are files whose whole name matches *.grd, ignoring case. Star.grd.bak
    // and grd do not match, and Folder.grd is a folder.
    for (const char* name : {"Heart.grd", "CROSS.GRD", "Star.grd", "picture.bmp", "Star.grd.bak", "grd"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.grd")));

    const QStringList listed = rt::listFiles(dir.path(), QStringLiteral("*.grd"));
    // The file system's own order, unsorted, with folders and other names left out.
    QStringList expected;
    // The expected list follows readdir's order, so a listing that sorted its names would fail.
    DIR* d = opendir(QFile::encodeName(dir.path()).constData());
    QVERIFY(d);
    while (const dirent* e = readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (name == QLatin1String("Heart.grd") || name == QLatin1String("CROSS.GRD") || name == QLatin1String("Star.grd"))
            expected << name;
    }
    closedir(d);
    QCOMPARE(listed, expected);
    QCOMPARE(rt::listFiles(dir.path(), QStringLiteral("*.bmp")), QStringList{"picture.bmp"});
    // ? stands for exactly one character.
    QCOMPARE(rt::listFiles(dir.path(), QStringLiteral("?tar.grd")), QStringList{"Star.grd"});
    // A missing folder gives an empty list, not an error.
    QVERIFY(rt::listFiles(dir.filePath(QStringLiteral("missing")), QStringLiteral("*.grd")).isEmpty());
}

void TestFiles::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // CR LF, LF alone and CR alone each end a line. A final line end is optional, an empty line
    // between two ends is kept, and an empty file has no lines.
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
    QTest::newRow("no final line end") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("LF only") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("CR only") << QByteArray("one\rtwo") << QStringList{"one", "two"};
    QTest::newRow("empty line kept") << QByteArray("one\r\n\r\ntwo\r\n") << QStringList{"one", "", "two"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The bytes are read as UTF-8.
    QTest::newRow("8-bit text") << QByteArray("caf\xc3\xa9\r\n") << QStringList{QString::fromUtf8("caf\xc3\xa9")};
}

void TestFiles::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    write(QStringLiteral("lines.txt"), bytes);
    QCOMPARE(rt::readLines(path(QStringLiteral("lines.txt"))), lines);
    // readText returns the whole text unchanged, line ends included.
    QCOMPARE(rt::readText(path(QStringLiteral("lines.txt"))), QString::fromUtf8(bytes));

    // Line by line from an open file, the same lines, then the end of the file.
    rt::TextFile file;
    // The loop ends only through errInputPastEndOfFile, which the read after the last line raises.
    file.open(path(QStringLiteral("lines.txt")), rt::TextFile::Input, rt::FreeFile());
    QStringList read;
    for (;;) {
        try {
            read << file.lineInput();
        } catch (const rt::Error& e) {
            QCOMPARE(e.Number, int32_t(rt::errInputPastEndOfFile));
            break;
        }
    }
    QCOMPARE(read, lines);
}

void TestFiles::fileNumbers()
{
    // Numbers start at 1, and FreeFile gives the lowest number not held.
    QCOMPARE(rt::FreeFile(), int16_t(1));
    rt::TextFile first;
    first.open(path(QStringLiteral("first.txt")), rt::TextFile::Append, rt::FreeFile());
    QCOMPARE(rt::FreeFile(), int16_t(2));
    {
        rt::TextFile second;
        try {
            // Number 1 is already held by first.
            second.open(path(QStringLiteral("second.txt")), rt::TextFile::Append, 1);
            QFAIL("a number held twice");
        } catch (const rt::Error& e) {
            QCOMPARE(e.Number, int32_t(rt::errFileAlreadyOpen));
        }
        // A failed open holds no number.
        try {
            second.open(path(QStringLiteral("nowhere/second.txt")), rt::TextFile::Append, 2);
            QFAIL("opened in a missing folder");
        } catch (const rt::Error&) {
        }
        QCOMPARE(rt::FreeFile(), int16_t(2));
        second.open(path(QStringLiteral("second.txt")), rt::TextFile::Append, 2);
        QCOMPARE(rt::FreeFile(), int16_t(3));
        second.print(QStringLiteral("kept open"));
    } // ends open: closed, its number free
    // The text is on disk, and print added no line end.
    QCOMPARE(rt::FreeFile(), int16_t(2));
    QCOMPARE(bytesOf(QStringLiteral("second.txt")), QByteArray("kept open"));
    first.print(QStringLiteral("0101\r\n"));
    first.close();
    // close frees number 1, as the destructor freed number 2.
    QCOMPARE(rt::FreeFile(), int16_t(1));
    QCOMPARE(bytesOf(QStringLiteral("first.txt")), QByteArray("0101\r\n"));
}

void TestFiles::appendKeepsBytes()
{
    const QString log = path(QStringLiteral("Utilities.txt"));
    // Text is appended byte for byte: no line ends are added or changed, and é goes in as UTF-8.
    rt::appendText(log, QStringLiteral("\r\n\r\nfirst\r\n"));
    rt::appendText(log, QString::fromUtf8("second \xc3\xa9\n"));
    QCOMPARE(bytesOf(QStringLiteral("Utilities.txt")), QByteArray("\r\n\r\nfirst\r\nsecond \xc3\xa9\n"));
    // writeText replaces the whole file instead of appending to it.
    rt::writeText(log, QStringLiteral("replaced\r\n"));
    QCOMPARE(bytesOf(QStringLiteral("Utilities.txt")), QByteArray("replaced\r\n"));
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_Files.moc"
