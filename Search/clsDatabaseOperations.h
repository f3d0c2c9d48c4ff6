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

// Deletes the program's temporary files that a killed run left beside the
// database (copies of the database or the backup, with their logs, also
// logs whose copy is gone) and in the folder of the board designs, each
// under its own name in its own folder. Nothing is deleted while another
// process has the database open (another copy of the program may be writing
// them), and no other file is ever deleted. One that cannot be deleted does
// not keep the others: once they are gone, raises as the file helpers do.
void RemoveLeftovers(const QString& Original, const QString& DesignFolder);

// Puts the backup in the place of the damaged database `Original`. The
// damaged file, with its logs (which may hold the player's latest changes),
// is kept under a name beside it that no other file has ("Bibles.mdb.damaged",
// then "Bibles.mdb.damaged-2", ...), which is returned; empty when there was
// no file to keep. The name is noted before anything moves and stays noted
// until RestoreReported, so that after a kill at any moment the file and its
// logs are together and ResumeRestore finishes the work and gives the name
// to tell the player. Nothing moves unless the file and each of its logs can
// go under that name (nothing stands there, not even a link): raises 75 then,
// and as the file helpers do. Call it only while no other process has the
// database open.
QString RestoreDatabase(const QString& Original, const QString& Backup);

// Finishes a restore that a kill cut short, as RestoreDatabase would have
// (the backup is put in place only while it is sound); returns the name the
// damaged file is kept under, empty when no restore was cut short (or while
// another process has the database open). The note is followed only when it
// holds exactly a name the restore writes and that restore is under way:
// the damaged file or one of its logs is kept under it already (as a file,
// not a link or a folder), or the database still fails the open's check.
// Any other note is removed and nothing moves; so is a note whose name
// something else has taken, which leaves the database to the restore question.
QString ResumeRestore(const QString& Original, const QString& Backup);

// The player was told where the damaged file is kept: the restore is done.
void RestoreReported(const QString& Original);
