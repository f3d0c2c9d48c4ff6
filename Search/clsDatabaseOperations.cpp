#include "clsDatabaseOperations.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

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
    // One folder that cannot be cleaned does not keep the other as it is.
    try {
        dao::DeleteTemporaryCopies(QFileInfo(rt::localPath(Original)).absolutePath());
    } catch (const rt::Error&) {
        rt::removeTemporaryLeftovers(DesignFolder);
        throw;
    }
    rt::removeTemporaryLeftovers(DesignFolder);
}

namespace {

const QStringList kLogs{QStringLiteral("-wal"), QStringLiteral("-journal")};

// Where a restore notes, before anything moves, the name it keeps the
// damaged file under.
QString restoreNote(const QString& Original) { return Original + QStringLiteral(".wordglen-restore"); }

QString damagedBase(const QString& Original) { return Original + QStringLiteral(".damaged"); }

// Something stands under the name: a file, a folder, or a link, even one to nothing.
bool nameTaken(const QString& path)
{
    const QFileInfo entry(rt::localPath(path));
    return entry.exists() || entry.isSymLink();
}

// A file of its own stands under the name: not a folder, not a link.
bool plainFile(const QString& path)
{
    const QFileInfo entry(rt::localPath(path));
    return entry.isFile() && !entry.isSymLink();
}

// `test` holds for the database file `name` or for the name of one of its logs.
bool fileOrLog(const QString& name, bool (*test)(const QString&))
{
    return test(name) ||
           std::any_of(kLogs.begin(), kLogs.end(), [&](const QString& suffix) { return test(name + suffix); });
}

// Moves the database file `from` with its logs to `to`: the logs first and
// the file last, so that `to` is a whole database with its logs once it
// exists. The shared-memory file belongs to no file then and goes. Nothing
// moves unless the file and each of its logs can go under the new name:
// were anything in the way of one, a log and its file would end up apart.
void MoveDatabaseFile(const QString& from, const QString& to)
{
    QStringList logs;
    for (const QString& suffix : kLogs)
        if (rt::fileExists(from + suffix)) logs << suffix;
    if (nameTaken(to) ||
        std::any_of(logs.begin(), logs.end(), [&](const QString& suffix) { return nameTaken(to + suffix); }))
        return;
    for (const QString& suffix : logs) rt::replaceFile(from + suffix, to + suffix);
    rt::replaceFile(from, to);
    dao::DeleteDatabaseFile(from);
}

// Finishes the restore noted beside `Original`: the damaged file is moved to
// `aside` unless it is there, and the backup put in its place unless it is.
// Returns where the damaged file is kept; the note stays until the player is
// told (RestoreReported). Empty, and the note gone, when it is nowhere (also
// when something else stands under `aside`: then nothing moved).
QString FinishRestore(const QString& Original, const QString& Backup, const QString& aside)
{
    if (!plainFile(aside) && rt::fileExists(Original)) MoveDatabaseFile(Original, aside);
    // A backup spoilt meanwhile is not put in place: the open fails and
    // offers the restore again.
    if (plainFile(aside) && !rt::fileExists(Original) && dao::IsSoundDatabase(Backup, DatabaseTables()))
        dao::CopyDatabaseFile(Backup, Original);
    if (plainFile(aside)) return aside;
    rt::Kill(restoreNote(Original));
    return QString();
}

// The kept file's path when `noted` is exactly a name the restore notes
// ("Bibles.mdb.damaged", "Bibles.mdb.damaged-2", ...), byte for byte with
// nothing before or after it; empty for anything else.
QString notedName(const QString& Original, const QByteArray& noted)
{
    const QFileInfo original(rt::localPath(Original));
    const QByteArray base = damagedBase(original.fileName()).toLocal8Bit();
    if (noted != base) {
        const QByteArray number = noted.startsWith(base + '-') ? noted.sliced(base.size() + 1) : QByteArray();
        bool ok = false;
        const int n = number.toInt(&ok);
        if (!ok || n < 2 || QByteArray::number(n) != number) return QString();
    }
    return original.absolutePath() + u'/' + QString::fromLocal8Bit(noted);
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
    for (int n = 2; fileOrLog(aside, nameTaken); ++n) aside = base + QStringLiteral("-%1").arg(n);
    // Noted first, so that a start after a kill at any later moment finishes
    // this restore rather than meeting a file and its logs apart.
    rt::writeText(restoreNote(Original), QFileInfo(aside).fileName());
    const QString kept = FinishRestore(Original, Backup, aside);
    // Something took the name meanwhile: nothing moved.
    if (kept.isEmpty()) rt::raise(rt::errPathFileAccess);
    return kept;
}

QString ResumeRestore(const QString& Original, const QString& Backup)
{
    const QString note = restoreNote(Original);
    if (!rt::fileExists(note) || dao::FileInUse(Original)) return QString();
    // Followed only while the restore it notes is under way: the damaged
    // file, or a log of it, is kept already, or the database still fails the
    // open's check. A note left from any other time moves nothing (a sound
    // database would be put aside for an older backup).
    const QString aside = notedName(Original, rt::readBytes(note));
    if (aside.isEmpty() || (!fileOrLog(aside, plainFile) && dao::IsSoundDatabase(Original, DatabaseTables()))) {
        rt::Kill(note);
        return QString();
    }
    return FinishRestore(Original, Backup, aside);
}

void RestoreReported(const QString& Original)
{
    const QString note = restoreNote(Original);
    if (rt::fileExists(note)) rt::Kill(note);
}
