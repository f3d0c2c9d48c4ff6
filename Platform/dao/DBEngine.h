#pragma once
// The engine's entry points: open, create and compact database files, and
// quote names and texts for statements built at run time.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "Database.h"
#include "dao_export.h"

namespace dao {

// Opens an existing file for reading and writing (reading only when the file
// is write-protected). Raises 3024 when it does not exist, 3049 when it is no
// database or is damaged, 3051 when it cannot be opened.
DAO_EXPORT Database OpenDatabase(const QString& path);

// Opens an existing file as OpenDatabase does, once it is known, before
// anything is written to it (a log beside it included), to be sound (SQLite's
// quick check) and to hold every table of `requiredTables`: a file of no
// database, of another database or a damaged one raises 3049.
DAO_EXPORT Database OpenDatabase(const QString& path, const QStringList& requiredTables);

// Makes a new, empty database file; raises 3204 when the file exists.
DAO_EXPORT Database CreateDatabase(const QString& path);

// Writes a compacted copy of `source` into the new file `destination`
// (VACUUM INTO), beside it first and then renamed into place. Raises 3024
// when the source does not exist, 3204 when the destination does, and 3260
// when another program has the source open; a failed compaction leaves no
// destination file and the source untouched.
DAO_EXPORT void CompactDatabase(const QString& source, const QString& destination);

// Compacts the database `path` and leaves the same compacted file in
// `backup`, so that at every moment a whole, sound copy of the database is on
// disk: the compacted file is written beside the backup and renamed over it,
// then copied beside `path` and renamed over that. Nothing is done, and false
// returned, when another program has the file open (an idle connection of
// this process is not seen: close it first); the file stays locked against
// others until the work is done.
// Raises as OpenDatabase(path, requiredTables) for a missing, foreign or
// damaged file (which is never copied), and as the file helpers do for files
// that cannot be written.
DAO_EXPORT bool CompactDatabaseInPlace(const QString& path, const QString& backup, const QStringList& requiredTables);

// Deletes a database file together with its log files (-wal, -shm,
// -journal): they belong to that file alone, and beside another file of the
// name they would be read into it. Missing files are no error.
DAO_EXPORT void DeleteDatabaseFile(const QString& path);

// Deletes the copies of database files that a killed run left in `folder`
// under the program's temporary names (rt::temporaryBeside), with their
// logs, also the logs of a copy that is gone already. Raises as
// rt::removeTemporaryLeftovers does.
DAO_EXPORT void DeleteTemporaryCopies(const QString& folder);

// Copies a database file that no connection has open over `destination`: a
// log beside the source is folded into it first, the destination's log files
// are deleted, and the copy is written beside the destination and renamed
// into place. Raises 3024 when the source does not exist, 3049 when its log
// cannot be folded into it.
DAO_EXPORT void CopyDatabaseFile(const QString& source, const QString& destination);

// True when another process has the database file open: it holds a lock on
// the file or on its shared-memory file, as SQLite does while a connection
// is open in write-ahead-log mode or during any transaction. Call it only
// while this process has no connection to the file (closing the probe would
// drop that connection's locks).
DAO_EXPORT bool FileInUse(const QString& path);

// True when the file is a sound database (SQLite's quick check) that holds
// every table of `requiredTables`; read only, so nothing of the file (or of a
// log beside it) changes. A missing, empty, foreign, truncated or damaged
// file, and one another process holds locked, is not.
DAO_EXPORT bool IsSoundDatabase(const QString& path, const QStringList& requiredTables);

// Called with the name of each step of CompactDatabaseInPlace once it is
// done: "locked", "backup written" (beside the backup), "backup in place" and
// "database in place". Tests stop a program there to kill it; nothing is
// called when none is set.
using FileStepObserver = std::function<void(const char* step)>;
DAO_EXPORT void setFileStepObserver(FileStepObserver observer);

// "name" with inner double quotes doubled: a table or field name that is
// safe in a statement whatever characters it holds ("KJV-BookNames").
DAO_EXPORT QString quoteIdentifier(QStringView name);
// 'text' with inner single quotes doubled: a text literal. Prefer parameters
// for values taken from the user.
DAO_EXPORT QString quoteText(QStringView text);

} // namespace dao
