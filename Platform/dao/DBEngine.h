#pragma once
// The engine's entry points: open, create and compact database files, and
// quote names and texts for statements built at run time.
#include <QString>
#include <QStringView>

#include "Database.h"
#include "dao_export.h"

namespace dao {

// Opens an existing file for reading and writing (reading only when the file
// is write-protected). Raises 3024 when it does not exist, 3049 when it is no
// database or is damaged, 3051 when it cannot be opened.
DAO_EXPORT Database OpenDatabase(const QString& path);

// Makes a new, empty database file; raises 3204 when the file exists.
DAO_EXPORT Database CreateDatabase(const QString& path);

// Writes a compacted copy of `source` into the new file `destination`
// (VACUUM INTO). The source must not be open elsewhere for writing. Raises
// 3024 when the source does not exist and 3204 when the destination does;
// a failed compaction leaves no destination file and the source untouched.
DAO_EXPORT void CompactDatabase(const QString& source, const QString& destination);

// "name" with inner double quotes doubled: a table or field name that is
// safe in a statement whatever characters it holds ("KJV-BookNames").
DAO_EXPORT QString quoteIdentifier(QStringView name);
// 'text' with inner single quotes doubled: a text literal. Prefer parameters
// for values taken from the user.
DAO_EXPORT QString quoteText(QStringView text);

} // namespace dao
