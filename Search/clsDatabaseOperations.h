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
