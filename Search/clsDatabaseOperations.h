#pragma once
// Upkeep of the database file: about once a week, before any connection is
// open, the file is compacted into the backup and the compacted copy put back
// in its place. The backup left beside the database is what the start-up
// restores from when the database cannot be opened.
#include <QString>
#include <cstdint>

#include "Client.h"
#include "Utilities.h"
#include "Variant.h"

class clsDatabaseOperations {
public:
    QString Name() const { return QStringLiteral("clsDatabaseOperations"); }
    int16_t VersionInt() const { return 100; }
    QString VersionStr() const;

    // Compacts `Original` into `Backup` and back when the moment stored under
    // (ProgramName, DatabaseKey, "Compact Date") lies seven and a half days
    // or more in the past; a missing or unreadable moment is only replaced by
    // the present. DatabaseKey left out is "Database". Errors are reported,
    // never raised.
    void DatabaseCompact(const QString& ProgramName, const QString& Original, const QString& Backup,
                         const rt::Variant& DatabaseKey = rt::Variant::missing());

private:
    com::Ptr<Utilities::_clsSupport> mSupport;
};
