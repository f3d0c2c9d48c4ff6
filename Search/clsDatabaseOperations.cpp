#include "clsDatabaseOperations.h"

#include <QDateTime>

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
