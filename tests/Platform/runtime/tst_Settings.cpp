/*
 * Tests the rt settings store. SaveSetting, GetSetting and DeleteSetting keep values by
 * application, section and key in an INI file named after the application, inside the folder given
 * to setSettingsFolder. init gives each test a fresh temporary folder, and cleanup resets the
 * folder before deleting it, so no test sees another's values. Saving where no file can be made
 * must throw rt::Error. clearStaleSettingsLock must remove lock files that are unreadable or name
 * no live process on this machine. It must keep those naming a running process or another host.
 */
#include "Error.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip();
    void missingGivesDefault();
    void storedAsIni();
    void deleteKeyAndSection();
    void unwritableRaises();
    void staleLockCleared_data();
    void staleLockCleared();

private:
    // A unique_ptr lets init make a new folder for each test and cleanup delete it at a chosen
    // point.
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestSettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    // Set before each test, so every settings file lands in that test's fresh folder.
    rt::setSettingsFolder(mDir->path());
}

void TestSettings::cleanup()
{
    // The store is pointed away before the folder is deleted, so it never refers to a removed
    // path.
    rt::setSettingsFolder(QString());
    mDir.reset();
}

void TestSettings::roundTrip()
{
    // Values must come back exactly as saved, including the blanks, slashes and colon in the date
    // text and the commas in the number list.
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("TimeLimit"), QStringLiteral("180"));
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("SearchDirections"), QStringLiteral("UpLeft"), QStringLiteral("False"));
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("LastCompaction"),
                    QStringLiteral("3/7/2024 3:04:05 PM"));
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("BonusSequence"), QStringLiteral("1, 2, 3"));
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("TimeLimit")), QStringLiteral("180"));
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("SearchDirections"), QStringLiteral("UpLeft")), QStringLiteral("False"));
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("LastCompaction")),
             QStringLiteral("3/7/2024 3:04:05 PM"));
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("BonusSequence")),
             QStringLiteral("1, 2, 3"));
    // Overwriting keeps one value.
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("TimeLimit"), QStringLiteral("60"));
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("TimeLimit")), QStringLiteral("60"));
}

void TestSettings::missingGivesDefault()
{
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("ComputerSpeed"), QStringLiteral("0")),
             QStringLiteral("0"));
    // Without a default a missing key reads as an empty QString, and reading alone must not create
    // the settings file.
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("ComputerSpeed")), QString());
    QVERIFY(!QFileInfo::exists(rt::settingsFile(QStringLiteral("Wordglen"))));
}

void TestSettings::storedAsIni()
{
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("Indexed"), QStringLiteral("Yes"));
    // The file is <folder>/<application>.ini; its raw bytes are read to find the section header
    // and the key line.
    QCOMPARE(rt::settingsFile(QStringLiteral("Wordglen")), mDir->filePath(QStringLiteral("Wordglen.ini")));
    QFile f(rt::settingsFile(QStringLiteral("Wordglen")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY2(text.contains("[Database]") && text.contains("Indexed=Yes"), text.constData());
}

void TestSettings::deleteKeyAndSection()
{
    const QString app = QStringLiteral("Wordglen");
    rt::SaveSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Up"), QStringLiteral("True"));
    rt::SaveSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Down"), QStringLiteral("True"));
    rt::SaveSetting(app, QStringLiteral("OptionDefaults"), QStringLiteral("TimeMax"), QStringLiteral("300"));
    // Deleting a key leaves its siblings, deleting a section removes all its keys, and deleting
    // with only the application removes every section.
    rt::DeleteSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Up"));
    QCOMPARE(rt::GetSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Up"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(rt::GetSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Down")), QStringLiteral("True"));
    rt::DeleteSetting(app, QStringLiteral("SearchDirections"));
    QCOMPARE(rt::GetSetting(app, QStringLiteral("SearchDirections"), QStringLiteral("Down"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(rt::GetSetting(app, QStringLiteral("OptionDefaults"), QStringLiteral("TimeMax")), QStringLiteral("300"));
    rt::DeleteSetting(app, QStringLiteral("NoSuchSection"), QStringLiteral("NoKey")); // nothing there: no error
    rt::DeleteSetting(app);
    QCOMPARE(rt::GetSetting(app, QStringLiteral("OptionDefaults"), QStringLiteral("TimeMax"), QStringLiteral("none")), QStringLiteral("none"));
}

void TestSettings::unwritableRaises()
{
    // A folder that cannot exist: its parent is a file.
    QFile blocker(mDir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Only setting the folder must succeed here; the error has to come from SaveSetting.
    rt::setSettingsFolder(blocker.fileName() + QStringLiteral("/settings"));
    try {
        rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("Indexed"), QStringLiteral("Yes"));
        QFAIL("a setting was reported as saved where no file can be written");
    } catch (const rt::Error& e) {
        // Either of two error numbers is accepted, and the description must name the settings file
        // that could not be written.
        QVERIFY(e.Number == rt::errPermissionDenied || e.Number == rt::errPathFileAccess);
        QVERIFY(e.Description.contains(QStringLiteral("Wordglen.ini")));
    }
}

namespace {

// A lock as Qt writes it, made in this process, then naming `pid` on `host`
// (this machine when empty).
QByteArray lockNaming(const QString& folder, qint64 pid, const QString& host)
{
    // The lock is taken only long enough to read Qt's text: pid replaces the first line and a
    // given host the third. An empty result means the lock could not be taken or had fewer than
    // three lines.
    const QString file = folder + QStringLiteral("/model.lock");
    QLockFile model(file);
    if (!model.tryLock(0)) return QByteArray();
    QFile f(file);
    QByteArrayList lines = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QByteArrayList();
    model.unlock();
    if (lines.size() < 3) return QByteArray();
    lines[0] = QByteArray::number(pid);
    if (!host.isEmpty()) lines[2] = host.toUtf8();
    return lines.join('\n');
}

} // namespace

void TestSettings::staleLockCleared_data()
{
    QTest::addColumn<QByteArray>("text");  // the lock's text, unless it names a process:
    QTest::addColumn<QString>("process"); // "killed", "this" or "running"
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("cleared");
    // The first three rows write their text as it stands; the others build it with lockNaming from
    // the process named in the row.
    QTest::newRow("empty") << QByteArray() << QString() << QString() << true;
    QTest::newRow("not a lock") << QByteArray("[General]\nx=1\n") << QString() << QString() << true;
    QTest::newRow("no process id") << QByteArray("0\nWordglen\n") << QString() << QString() << true;
    QTest::newRow("a killed run") << QByteArray() << "killed" << QString() << true;
    // A lock naming this process was not taken by it, so it counts as stale and must be cleared.
    QTest::newRow("this process's id come round again") << QByteArray() << "this" << QString() << true;
    QTest::newRow("a running process") << QByteArray() << "running" << QString() << false;
    // The killed process's lock is kept when it names another host, because its id is not judged
    // against this machine.
    QTest::newRow("another machine") << QByteArray() << "killed" << "elsewhere.example" << false;
}

void TestSettings::staleLockCleared()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, process);
    QFETCH(QString, host);
    QFETCH(bool, cleared);
    const QString app = QStringLiteral("Wordglen");
    // Saved first so the settings file exists and the last check can show that clearing the lock
    // kept it.
    rt::SaveSetting(app, QStringLiteral("Database"), QStringLiteral("Indexed"), QStringLiteral("Yes"));

    QProcess other;
    // Defaults to this process's id; the killed and running rows replace it with the id of a sleep
    // child.
    qint64 pid = ::getpid();
    if (process == QLatin1String("killed") || process == QLatin1String("running")) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        pid = other.processId();
        if (process == QLatin1String("killed")) {
            // Killed and waited for before the lock is written, so its id names no running
            // process.
            other.kill();
            QVERIFY(other.waitForFinished());
        }
    }
    if (!process.isEmpty()) text = lockNaming(mDir->path(), pid, host);
    // The lock sits beside the settings file, named with .lock appended.
    const QString lock = rt::settingsFile(app) + QStringLiteral(".lock");
    QFile f(lock);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    f.close();
    if (!process.isEmpty()) {
        // Qt reads it as its own lock of that process.
        qint64 named = 0;
        QString namedHost;
        QString holder;
        // getLockInfo proves Qt parses the built text, so these rows test staleness rather than a
        // malformed file.
        QVERIFY(QLockFile(lock).getLockInfo(&named, &namedHost, &holder));
        QCOMPARE(named, pid);
        if (!host.isEmpty()) QCOMPARE(namedHost, host);
    }

    rt::clearStaleSettingsLock(app);
    // cleared must equal the lock's absence, and a kept lock must be byte for byte what was
    // written.
    QCOMPARE(!QFileInfo::exists(lock), cleared);
    if (!cleared) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), text);
    }
    // Only the lock goes: the settings stay.
    QCOMPARE(rt::GetSetting(app, QStringLiteral("Database"), QStringLiteral("Indexed")), QStringLiteral("Yes"));
    // Stops the running sleep child; in the other rows the QProcess never started or has already
    // ended.
    other.kill();
    other.waitForFinished();
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
