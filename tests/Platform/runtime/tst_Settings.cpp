#include "Error.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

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

private:
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestSettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    rt::setSettingsFolder(mDir->path());
}

void TestSettings::cleanup()
{
    rt::setSettingsFolder(QString());
    mDir.reset();
}

void TestSettings::roundTrip()
{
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
    QCOMPARE(rt::GetSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("ComputerSpeed")), QString());
    QVERIFY(!QFileInfo::exists(rt::settingsFile(QStringLiteral("Wordglen"))));
}

void TestSettings::storedAsIni()
{
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("Indexed"), QStringLiteral("Yes"));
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
    rt::setSettingsFolder(blocker.fileName() + QStringLiteral("/settings"));
    try {
        rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("Database"), QStringLiteral("Indexed"), QStringLiteral("Yes"));
        QFAIL("a setting was reported as saved where no file can be written");
    } catch (const rt::Error& e) {
        QVERIFY(e.Number == rt::errPermissionDenied || e.Number == rt::errPathFileAccess);
        QVERIFY(e.Description.contains(QStringLiteral("Wordglen.ini")));
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
