#include "clsDatabaseOperations.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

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

void RemoveLeftovers(const QString& Original, const QString& DesignFolder)
{
    if (dao::FileInUse(Original)) return;
    // A copy of the database comes with the logs a killed compaction may have given it.
    for (const QString& leftover : rt::temporaryLeftovers(QFileInfo(rt::localPath(Original)).absolutePath()))
        dao::DeleteDatabaseFile(leftover);
    for (const QString& leftover : rt::temporaryLeftovers(DesignFolder)) rt::Kill(leftover);
}

namespace {

const QStringList kLogs{QStringLiteral("-wal"), QStringLiteral("-journal")};

// Where a restore notes, before anything moves, the name it keeps the
// damaged file under.
QString restoreNote(const QString& Original) { return Original + QStringLiteral(".wordglen-restore"); }

QString damagedBase(const QString& Original) { return Original + QStringLiteral(".damaged"); }

// Moves the database file `from` with its logs to `to`: the logs first and
// the file last, so that `to` is a whole database with its logs once it
// exists. The shared-memory file belongs to no file then and goes.
void MoveDatabaseFile(const QString& from, const QString& to)
{
    for (const QString& suffix : kLogs)
        if (rt::fileExists(from + suffix)) rt::replaceFile(from + suffix, to + suffix);
    rt::replaceFile(from, to);
    dao::DeleteDatabaseFile(from);
}

// Finishes the restore noted beside `Original`: the damaged file is moved to
// `aside` unless it is there, and the backup put in its place unless it is.
// Returns where the damaged file is kept; the note stays until the player is
// told (RestoreReported). Empty, and the note gone, when it is nowhere.
QString FinishRestore(const QString& Original, const QString& Backup, const QString& aside)
{
    if (!rt::fileExists(aside) && rt::fileExists(Original)) MoveDatabaseFile(Original, aside);
    // A backup spoilt meanwhile is not put in place: the open fails and
    // offers the restore again.
    if (rt::fileExists(aside) && !rt::fileExists(Original) && dao::IsSoundDatabase(Backup, DatabaseTables()))
        dao::CopyDatabaseFile(Backup, Original);
    if (rt::fileExists(aside)) return aside;
    rt::Kill(restoreNote(Original));
    return QString();
}

} // namespace

QString RestoreDatabase(const QString& Original, const QString& Backup)
{
    if (!rt::fileExists(Original)) {
        dao::DeleteDatabaseFile(Original); // logs of no file
        dao::CopyDatabaseFile(Backup, Original);
        return QString();
    }
    const QString base = damagedBase(Original);
    QString aside = base;
    const auto taken = [](const QString& name) {
        if (QFileInfo::exists(rt::localPath(name))) return true;
        for (const QString& suffix : kLogs)
            if (QFileInfo::exists(rt::localPath(name + suffix))) return true;
        return false;
    };
    for (int n = 2; taken(aside); ++n) aside = base + QStringLiteral("-%1").arg(n);
    // Noted first, so that a start after a kill at any later moment finishes
    // this restore rather than meeting a file and its logs apart.
    rt::writeText(restoreNote(Original), QFileInfo(aside).fileName());
    return FinishRestore(Original, Backup, aside);
}

QString ResumeRestore(const QString& Original, const QString& Backup)
{
    const QString note = restoreNote(Original);
    if (!rt::fileExists(note) || dao::FileInUse(Original)) return QString();
    // Only a name this program gives is followed.
    const QString name = rt::readText(note);
    const QString base = QFileInfo(damagedBase(Original)).fileName();
    static const QRegularExpression number(QStringLiteral("^(-[1-9][0-9]{0,8})?$"));
    if (!name.startsWith(base) || !number.match(QStringView(name).sliced(base.size())).hasMatch()) {
        rt::Kill(note);
        return QString();
    }
    return FinishRestore(Original, Backup, QFileInfo(rt::localPath(Original)).absolutePath() + u'/' + name);
}

void RestoreReported(const QString& Original)
{
    const QString note = restoreNote(Original);
    if (rt::fileExists(note)) rt::Kill(note);
}
