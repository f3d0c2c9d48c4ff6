#pragma once
// The per-user registry of component classes: an INI file in the user's
// configuration folder (normally ~/.config/wordglen-components.ini) that
// registration fills with each class identity and the path of the library
// that serves it, plus the library's interfaces and type library.
#include <QString>

#include "Guid.h"
#include "components_export.h"

namespace com {

// An empty path restores the user's configuration folder (tests point it at
// a temporary folder).
COMPONENTS_EXPORT void setRegistryFolder(const QString& folder);
COMPONENTS_EXPORT QString registryFile();

// The library registered for the class, or an empty text.
COMPONENTS_EXPORT QString registeredLibrary(const Guid& classId);

} // namespace com
