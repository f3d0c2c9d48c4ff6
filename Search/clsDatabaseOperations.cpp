#include "clsDatabaseOperations.h"

#include <QDateTime>
#include <QFileInfo>

#include "DBEngine.h"
#include "DaoErrors.h"
#include "Files.h"
#include "Settings.h"
#include "Text.h"
#include "modMain.h"

const QStringList& DatabaseTables()
{
    static const QStringList tables{
        QStringLiteral("Bibles"),          QStringLiteral("Verses"),         QStringLiteral("HighScores"),
        QStringLiteral("WordList"),        QStringLiteral("WordsFound"),     QStringLiteral("WordsFoundDuplicates"),
        QStringLiteral("UserWordsFound"),  QStringLiteral("WordsNotFound"),
    };
    return tables;
}

dao::Database OpenProgramDatabase(const QString& path) { return dao::OpenDatabase(path, DatabaseTables()); }

QString clsDatabaseOperations::VersionStr() const { return rt::format(VersionInt() / 100.0, QStringLiteral("#.00")); }

void clsDatabaseOperations::DatabaseCompact(const QString& ProgramName, const QString& Original,
                                            const QString& Backup, const rt::Variant& DatabaseKey)
{
    bool NewDate = false;
    QString DateString;
    const rt::Variant key = DatabaseKey.isMissing() ? rt::Variant(QStringLiteral("Database")) : DatabaseKey;
    try {
        const QString section = key.toString();
        DateString = rt::GetSetting(ProgramName, section, QStringLiteral("Compact Date"), QString());
        const QDateTime last = rt::parseDateTimeText(DateString);
        if (!last.isValid()) {
            NewDate = true; // first start: only the date is recorded
        } else {
            const double days = double(last.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
            // Whole days, halves to even, in 16 bits: from seven and a half
            // days on. A moment too far off for 16 bits (a clock once set to
            // the year 9999) is due as well, or it would stay so for ever.
            bool due = true;
            try {
                due = rt::Variant(days).toInt16() > 7;
            } catch (const rt::Error& e) {
                if (e.Number != rt::errOverflow) throw;
            }
            if (due) {
                // A file that is missing, foreign or damaged is left for the
                // restore from the backup, which stays as it is; a file that
                // another program has open is not replaced under it.
                try {
                    NewDate = rt::fileExists(Original) && dao::CompactDatabaseInPlace(Original, Backup, DatabaseTables());
                } catch (const rt::Error& e) {
                    if (e.Number != dao::errNotADatabase && e.Number != dao::errLocked) throw;
                }
            }
        }
        if (NewDate)
            rt::SaveSetting(ProgramName, section, QStringLiteral("Compact Date"),
                            rt::dateTimeText(QDateTime::currentDateTime()));
    } catch (const rt::Error& e) {
        ReportError(mSupport, e, Name(), QStringLiteral("DatabaseCompact"), VersionStr(),
                        {{QStringLiteral("ProgramName"), ProgramName},
                         {QStringLiteral("DatabaseKey"), key},
                         {QStringLiteral("Backup"), Backup},
                         {QStringLiteral("Original"), Original},
                         {QStringLiteral("NewDate"), NewDate},
                         {QStringLiteral("DateString"), DateString}});
    }
}

void RemoveDatabaseLeftovers(const QString& Original, const QString& Backup)
{
    if (dao::FileInUse(Original)) return;
    for (const QString& leftover : rt::copyLeftovers(Original) + rt::copyLeftovers(Backup))
        rt::Kill(leftover);
    dao::DeleteDatabaseFile(Backup + QStringLiteral(".new"));
}

QString KeepDamagedDatabase(const QString& Original)
{
    const QString base = Original + QStringLiteral(".damaged");
    QString aside = base;
    const auto taken = [](const QString& name) {
        return QFileInfo::exists(rt::localPath(name)) || QFileInfo::exists(rt::localPath(name + QStringLiteral("-wal")));
    };
    for (int n = 2; taken(aside); ++n) aside = base + QStringLiteral("-%1").arg(n);
    // The logs first: a file without its log is still the file as it was
    // last folded, while a log beside the wrong file would be read into it.
    for (const char* suffix : {"-wal", "-journal"}) {
        const QString log = Original + QLatin1String(suffix);
        if (rt::fileExists(log)) rt::replaceFile(log, aside + QLatin1String(suffix));
    }
    rt::replaceFile(Original, aside);
    dao::DeleteDatabaseFile(Original); // the shared-memory file, which belongs to no file now
    return aside;
}
