#pragma once
// Upkeep of the database file: about once a week, before any connection is
// open, the file is compacted into the backup and the compacted copy put back
// in its place. The backup left beside the database is what the start-up
// restores from when the database cannot be opened.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Client.h"
#include "Database.h"
#include "Utilities.h"
#include "Variant.h"

class clsDatabaseOperations {
public:
    QString Name() const { return QStringLiteral("clsDatabaseOperations"); }
    int16_t VersionInt() const { return 100; }
    QString VersionStr() const;

    // Compacts `Original` into `Backup` and back when the moment stored under
    // (ProgramName, DatabaseKey, "Compact Date") lies seven and a half days
    // or more in the past, or so far off that the day count does not fit;
    // a missing or unreadable moment is only replaced by the present.
    // DatabaseKey left out is "Database". At every moment a whole database is
    // on disk; a missing, foreign or damaged database, or one that another
    // program has open, is left as it is and the compaction stays due. Errors
    // are reported, never raised.
    void DatabaseCompact(const QString& ProgramName, const QString& Original, const QString& Backup,
                         const rt::Variant& DatabaseKey = rt::Variant::missing());

private:
    com::Ptr<Utilities::_clsSupport> mSupport;
};

// The tables that every database of the program holds; the tables of each
// translation are named by the rows of Bibles.
const QStringList& DatabaseTables();

// Opens the program's database once it is known to be sound and to be this
// program's (DatabaseTables); raises 3049 otherwise, before anything is written.
dao::Database OpenProgramDatabase(const QString& path);

// Deletes what a start killed while it compacted or restored the database
// left beside it: the copies the file helpers write before their rename
// (Bibles.mdb.XXXXXX) and the compaction's unfinished backup. Nothing is
// deleted while another process has the database open (a compaction of
// another copy of the program may be writing them). Raises as the file
// helpers do.
void RemoveDatabaseLeftovers(const QString& Original, const QString& Backup);

// Moves the damaged database `Original` (with its logs, which may hold the
// player's latest changes) aside, under a name beside it that no other file
// has ("Bibles.mdb.damaged", then "Bibles.mdb.damaged-2", ...), and returns
// that name. Raises as the file helpers do; nothing is moved then.
QString KeepDamagedDatabase(const QString& Original);
