// The weekly compaction of the database into the backup and back, and the
// moment it records.
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "Text.h"
#include "clsDatabaseOperations.h"

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

} // namespace

class TestClsDatabaseOperations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init() { mFolder->reset(); }
    void compaction_data();
    void compaction();
    void failedCompactionReported();

private:
    std::unique_ptr<ProgramFolder> mFolder;
};

void TestClsDatabaseOperations::compaction_data()
{
    QTest::addColumn<QString>("key");          // "" leaves DatabaseKey out
    QTest::addColumn<QString>("stored");       // "" none, "ago:<seconds>" a moment that long ago, else the text
    QTest::addColumn<bool>("compacts");
    QTest::addColumn<bool>("datesNow");        // the present moment is stored afterwards
    QTest::newRow("first start") << "" << "" << false << true;
    QTest::newRow("7 days 12 hours ago") << "" << QString("ago:%1").arg(7 * kDay + 12 * kHour) << true << true;
    QTest::newRow("7 days 11 hours ago") << "" << QString("ago:%1").arg(7 * kDay + 11 * kHour) << false << false;
    QTest::newRow("30 days ago") << "" << QString("ago:%1").arg(30 * kDay) << true << true;
    QTest::newRow("in the future") << "" << QString("ago:%1").arg(-20 * kDay) << false << false;
    QTest::newRow("not a date") << "" << "next Tuesday" << false << true;
    QTest::newRow("a key of its own") << "Upkeep" << QString("ago:%1").arg(8 * kDay) << true << true;
}

void TestClsDatabaseOperations::compaction()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, compacts);
    QFETCH(bool, datesNow);
    const QString section = key.isEmpty() ? "Database" : key;
    QString text = stored;
    if (stored.startsWith("ago:"))
        text = rt::dateTimeText(QDateTime::currentDateTime().addSecs(-stored.mid(4).toLongLong()));
    if (!text.isEmpty()) rt::SaveSetting("Wordglen", section, "Compact Date", text);
    // A stale backup, replaced by a compaction.
    writeFile(mFolder->backup(), "an old backup");
    // Room to compact away.
    ProgramFolder::execute(mFolder->database(),
                           "CREATE TABLE Filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(100) FROM n; DROP TABLE Filler;");
    const QByteArray before = bytesOf(mFolder->database());

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations upkeep;
    const QDateTime called = QDateTime::currentDateTime().addSecs(-1);
    if (key.isEmpty())
        upkeep.DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup());
    else
        upkeep.DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup(), key);

    QVERIFY(answerer.log().empty());
    const QByteArray after = bytesOf(mFolder->database());
    if (compacts) {
        QVERIFY(after.size() < before.size());
        QCOMPARE(bytesOf(mFolder->backup()), after);
        QCOMPARE(mFolder->query("SELECT BibleAbbreviation FROM Bibles"), QStringList({"KJV", "WEB"}));
    } else {
        QCOMPARE(after, before);
        QCOMPARE(bytesOf(mFolder->backup()), QByteArray("an old backup"));
    }
    const QString now = rt::GetSetting("Wordglen", section, "Compact Date");
    if (datesNow) {
        const QDateTime moment = rt::parseDateTimeText(now);
        QVERIFY2(moment >= called && moment <= QDateTime::currentDateTime(), qPrintable(now));
    } else {
        QCOMPARE(now, text);
    }
}

void TestClsDatabaseOperations::failedCompactionReported()
{
    const QString due = rt::dateTimeText(QDateTime::currentDateTime().addDays(-10));
    rt::SaveSetting("Wordglen", "Database", "Compact Date", due);
    QFile::remove(mFolder->database());
    writeFile(mFolder->backup(), "an old backup");

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations upkeep;
    upkeep.DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup());

    QCOMPARE(int(answerer.log().size()), 1);
    QCOMPARE(answerer.log()[0].title, QString("Sorry.  An Unanticipated Error Has Occurred"));
    const QByteArray log = mFolder->logText();
    QVERIFY2(log.contains(".Wordglen.clsDatabaseOperations.DatabaseCompact 1.00\r\n"), log.constData());
    QVERIFY2(log.contains("\r\n  ProgramName = Wordglen\r\n  DatabaseKey = Database\r\n  Backup = " +
                          mFolder->backup().toUtf8() + "\r\n  Original = " + mFolder->database().toUtf8() +
                          "\r\n  NewDate = False\r\n  DateString = " + due.toUtf8() + "\r\n"),
             log.constData());
    // Nothing recorded: the next start tries again. The old backup went first.
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Compact Date"), due);
    QVERIFY(!QFile::exists(mFolder->backup()));
}

QTEST_MAIN(TestClsDatabaseOperations)
#include "tst_clsDatabaseOperations.moc"
