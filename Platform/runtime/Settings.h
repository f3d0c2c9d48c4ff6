#pragma once
// The per-user settings store: application, section, key and a text value,
// kept in one INI file per application in the user's configuration folder
// (XDG, normally ~/.config/<application>.ini). Numbers are stored in decimal
// and Booleans as "True"/"False" by the callers (Variant::toString).
#include <QString>

#include "runtime_export.h"

namespace rt {

// The stored text, or `defaultValue` when there is none.
RUNTIME_EXPORT QString GetSetting(const QString& application, const QString& section, const QString& key,
                                  const QString& defaultValue = QString());

// Stores the text; raises 75 (70 when refused) when the file cannot be written.
RUNTIME_EXPORT void SaveSetting(const QString& application, const QString& section, const QString& key,
                                const QString& value);

// Removes one key, or the whole section when `key` is empty, or every
// setting of the application when `section` is empty too. Removing what is
// not there does nothing.
RUNTIME_EXPORT void DeleteSetting(const QString& application, const QString& section = QString(),
                                  const QString& key = QString());

// Removes the lock of the application's settings file that a killed run left:
// one that names no running process, or names none (a kill between its
// creation and its content leaves it empty, and every write would wait half
// a minute for it to grow stale). A lock of another machine stays, as its
// process cannot be looked for. Only for a moment when no other copy of the
// program can be writing the settings: at start, once the instance is ours.
RUNTIME_EXPORT void clearStaleSettingsLock(const QString& application);
// The same for any settings file QSettings writes, such as Qt's own.
RUNTIME_EXPORT void clearStaleSettingsLockOf(const QString& file);

// The folder of the settings files; an empty path restores the user's
// configuration folder (tests point it at a temporary folder). Qt's own
// per-user settings (those of the file dialog) follow it.
RUNTIME_EXPORT void setSettingsFolder(const QString& folder);
RUNTIME_EXPORT QString settingsFolder();
RUNTIME_EXPORT QString settingsFile(const QString& application);

} // namespace rt
