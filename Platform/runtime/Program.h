#pragma once
// Where the program and its libraries live, and whether another copy of the
// program is already running.
#include <QString>

#include "runtime_export.h"

namespace rt {

// The folder of the executable (the program folder of the games), without a
// trailing separator; setProgramFolder overrides it (tests; an empty path
// restores the executable's folder).
RUNTIME_EXPORT QString programFolder();
RUNTIME_EXPORT void setProgramFolder(const QString& folder);

// The file and the folder of the shared library (or the program) that holds
// `addressInLibrary`: pass the address of any function or variable of it.
RUNTIME_EXPORT QString libraryPath(const void* addressInLibrary);
RUNTIME_EXPORT QString libraryFolder(const void* addressInLibrary);

// True when another running process holds this program's instance lock. The
// first call takes the lock when it is free and holds it for the life of the
// process (later calls give the same answer). The lock is a QLockFile named
// after the executable in the user's runtime folder; a lock left behind by a
// killed process counts as free.
RUNTIME_EXPORT bool PrevInstance();
// Points the instance lock at another file and forgets the earlier answer,
// releasing a lock this process holds (tests).
RUNTIME_EXPORT void setInstanceLockFile(const QString& path);
RUNTIME_EXPORT QString instanceLockFile();

} // namespace rt
