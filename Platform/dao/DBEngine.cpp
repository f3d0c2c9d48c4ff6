/*
 * Carries out the engine's file-level work on top of Connection. It opens and creates databases,
 * and compacts them with SQLite's VACUUM INTO into a temporary file that is then renamed into
 * place. It copies and deletes database files together with the -wal, -shm and -journal files
 * beside them, and probes POSIX locks to tell whether another process has a file open.
 * CompactDatabaseInPlace reports each finished step to the one global observer set by
 * setFileStepObserver. The quoting helpers double the inner quote characters of names and literals
 * written into statement text.
 */
#include "DBEngine.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include "Connection.h"
#include "DaoErrors.h"
#include "Error.h"
#include "Files.h"

namespace dao {

namespace {

const QString& engineSource()
{
    static const QString s = QStringLiteral("DAO.DBEngine");
    return s;
}

// Empty until setFileStepObserver is called; an empty function makes stepDone do nothing.
FileStepObserver gObserver;

void stepDone(const char* step)
{
    if (gObserver) gObserver(step);
}

// The names SQLite gives the files beside a database file, which belong to that file alone.
const QStringList& logSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return suffixes;
}

// Only the log files that exist are deleted, so a path with none beside it is no error.
void deleteLogs(const QString& path)
{
    for (const QString& suffix : logSuffixes()) {
        const QString log = path + suffix;
        if (rt::fileExists(log)) rt::Kill(log);
    }
}

// The compacted copy of the connection's file, written to a temporary file
// beside `target` (what a killed run leaves is the start-up's to remove);
// returns that file's path.
QString vacuumBeside(detail::Connection& connection, const QString& target, const QString& what)
{
    const QString part = rt::temporaryBeside(target);
    try {
        // The target path goes in as a bound parameter, so it needs no quoting whatever characters
        // it holds.
        detail::Statement vacuum = connection.prepare(QStringLiteral("VACUUM INTO ?1"), what, engineSource());
        detail::Connection::bind(vacuum.get(), {part}, what, engineSource());
        connection.run(vacuum.get(), what, engineSource());
    } catch (const rt::Error&) {
        // No half-written copy is left to be taken for a backup.
        DeleteDatabaseFile(part);
        throw;
    }
    return part;
}

} // namespace

Database OpenDatabase(const QString& path) { return Database(detail::Connection::open(path, false)); }

Database OpenDatabase(const QString& path, const QStringList& requiredTables)
{
    return Database(detail::Connection::openChecked(path, requiredTables));
}

Database CreateDatabase(const QString& path) { return Database(detail::Connection::open(path, true)); }

void CompactDatabase(const QString& source, const QString& destination)
{
    // Made absolute so the existence check, the message and the rename all refer to one place,
    // whatever the current folder.
    const QString target = QFileInfo(destination).absoluteFilePath();
    const QString what = QStringLiteral("Couldn't compact \"%1\" into \"%2\"").arg(source, target);
    if (!QFileInfo::exists(source))
        rt::raise(errFileNotFound, engineSource(), QStringLiteral("%1: the source file does not exist.").arg(what));
    if (QFileInfo::exists(target))
        rt::raise(errDatabaseExists, engineSource(),
                  QStringLiteral("%1: the destination file exists already.").arg(what));

    auto connection = detail::Connection::open(source, false);
    // Taken before VACUUM, so no other program writes to the source while it is copied; a refusal
    // raises 3260 before any file is written.
    if (!connection->holdAlone())
        rt::raise(errLocked, engineSource(), QStringLiteral("%1: another program has the file open.").arg(what));
    // The copy is whole beside the destination before the rename, so the destination appears
    // complete or not at all.
    rt::replaceFile(vacuumBeside(*connection, target, what), target);
    connection->close();
}

bool CompactDatabaseInPlace(const QString& path, const QString& backup, const QStringList& requiredTables)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString copy = QFileInfo(backup).absoluteFilePath();
    const QString what = QStringLiteral("Couldn't compact \"%1\" with the backup \"%2\"").arg(file, copy);
    auto connection = detail::Connection::openChecked(file, requiredTables);
    // Nothing has been written yet, so returning false leaves both the database and the backup as
    // they were.
    if (!connection->holdAlone()) return false;
    stepDone("locked");
    // Until the rename below, the old backup and the database are both still intact on disk.
    const QString part = vacuumBeside(*connection, copy, what);
    stepDone("backup written");
    // Stale logs of the old backup are removed first, so SQLite never reads them into the new
    // backup that takes the same name.
    deleteLogs(copy);
    rt::replaceFile(part, copy);
    stepDone("backup in place");
    // The file is held in rollback-journal mode, without a transaction: it
    // has no log of its own now.
    deleteLogs(file);
    // The database is replaced last, so if this step is interrupted the backup already holds the
    // same compacted content.
    rt::FileCopy(copy, file);
    stepDone("database in place");
    // Closing ends the hold that holdAlone took, so other programs can open the file again.
    connection->close();
    return true;
}

void DeleteDatabaseFile(const QString& path)
{
    if (rt::fileExists(path)) rt::Kill(path);
    deleteLogs(path);
}

void DeleteTemporaryCopies(const QString& folder) { rt::removeTemporaryLeftovers(folder, logSuffixes()); }

void CopyDatabaseFile(const QString& source, const QString& destination)
{
    if (!rt::fileExists(source))
        rt::raise(errFileNotFound, engineSource(),
                  QStringLiteral("Couldn't copy the database file \"%1\": it does not exist.").arg(source));
    // Changes still in the source's log are part of it.
    if (rt::fileExists(source + QStringLiteral("-wal")) || rt::fileExists(source + QStringLiteral("-journal")))
        detail::Connection::open(source, false)->close();
    // Left in place, the destination's old logs would be read into the copied file.
    deleteLogs(destination);
    rt::FileCopy(source, destination);
}

namespace {

bool lockedByOther(const QString& path)
{
    // A file that cannot be opened, a missing one included, counts as not locked.
    const int fd = ::open(QFile::encodeName(rt::localPath(path)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    // F_GETLK asks whether a write lock could be placed; the kernel sets l_type to F_UNLCK when
    // nothing conflicts, and locks held by this same process never count as conflicts.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0; // the whole file, SQLite's lock bytes beyond its end included
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

} // namespace

bool FileInUse(const QString& path)
{
    return lockedByOther(path) || lockedByOther(path + QStringLiteral("-shm"));
}

bool IsSoundDatabase(const QString& path, const QStringList& requiredTables)
{
    return detail::Connection::isSound(rt::localPath(path), requiredTables);
}

void setFileStepObserver(FileStepObserver observer) { gObserver = std::move(observer); }

QString quoteIdentifier(QStringView name)
{
    // Example: the name He said "hi" becomes "He said ""hi""".
    QString quoted = name.toString();
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString quoteText(QStringView text)
{
    // Example: O'Neil becomes 'O''Neil'.
    QString quoted = text.toString();
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace dao
