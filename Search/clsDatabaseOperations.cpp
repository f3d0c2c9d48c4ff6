#include "clsDatabaseOperations.h"

#include <QDateTime>

#include "DBEngine.h"
#include "Files.h"
#include "Settings.h"
#include "Text.h"
#include "modMain.h"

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
            // Whole days, halves to even, in 16 bits: from seven and a half days on.
            const int16_t Days = rt::Variant(days).toInt16();
            if (Days > 7) {
                if (rt::fileExists(Backup))
                    rt::Kill(Backup);
                dao::CompactDatabase(Original, Backup);
                if (rt::fileExists(Original))
                    rt::Kill(Original);
                rt::FileCopy(Backup, Original);
                NewDate = true;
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
