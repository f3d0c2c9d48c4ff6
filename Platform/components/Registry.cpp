/*
 * Keeps the class registry in an INI file read and written through QSettings, in a settable folder
 * or else the user's generic configuration location. registeredLibrary reads the Library key of a
 * class's group. Module::registerServer writes one group per class, per interface and for the type
 * library, and unregisterServer removes those same groups. Both finish by syncing and reporting a
 * write failure as errPathFileAccess with error info.
 */
#include "Registry.h"

#include "Server.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace com {

namespace {

QString gFolder;

// Group names keep the GUID without braces, which the INI form would escape.
QString group(const char* kind, const Guid& id) { return QLatin1String(kind) + u'.' + id.toString().mid(1, 36); }

// The sync forces the write now, so the status check sees whether the file could actually be
// written.
Status finish(QSettings& registry)
{
    registry.sync();
    if (registry.status() == QSettings::NoError) return S_OK;
    SetErrorInfo(QString(), QStringLiteral("The component registry %1 cannot be written").arg(registry.fileName()));
    return rt::errPathFileAccess;
}

} // namespace

void setRegistryFolder(const QString& folder) { gFolder = folder; }

QString registryFile()
{
    // With no folder set, the result is, for example, "~/.config" plus the file name.
    const QString folder =
        gFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : gFolder;
    return folder + QStringLiteral("/wordglen-components.ini");
}

QString registeredLibrary(const Guid& classId)
{
    QSettings registry(registryFile(), QSettings::IniFormat);
    // A class without a Library entry gives an empty text, which createObject treats as not
    // registered.
    return registry.value(group("Class", classId) + QStringLiteral("/Library")).toString();
}

Status Module::registerServer() const
{
    // Cleared so that a successful registration leaves no earlier error info behind.
    ClearErrorInfo();
    const QString path = libraryPath();
    // Creates the folder first, so a fresh configuration location does not make the write fail.
    QDir().mkpath(QFileInfo(registryFile()).absolutePath());
    QSettings registry(registryFile(), QSettings::IniFormat);
    for (const ClassEntry& c : mClasses) {
        registry.beginGroup(group("Class", c.classId));
        registry.setValue(QStringLiteral("Name"), c.name);
        registry.setValue(QStringLiteral("Library"), path);
        registry.endGroup();
    }
    for (const InterfaceEntry& i : mInterfaces) {
        registry.beginGroup(group("Interface", i.interfaceId));
        registry.setValue(QStringLiteral("Name"), i.name);
        registry.setValue(QStringLiteral("TypeLibrary"), mLibrary.libraryId.toString());
        registry.endGroup();
    }
    registry.beginGroup(group("TypeLibrary", mLibrary.libraryId));
    registry.setValue(QStringLiteral("Name"), mLibrary.name);
    registry.setValue(QStringLiteral("Version"), mLibrary.version);
    registry.setValue(QStringLiteral("HelpString"), mLibrary.helpString);
    registry.setValue(QStringLiteral("Library"), path);
    registry.endGroup();
    return finish(registry);
}

Status Module::unregisterServer() const
{
    ClearErrorInfo();
    // With no registry file there is nothing to remove, and returning early avoids creating an
    // empty file.
    if (!QFileInfo::exists(registryFile())) return S_OK;
    QSettings registry(registryFile(), QSettings::IniFormat);
    for (const ClassEntry& c : mClasses) registry.remove(group("Class", c.classId));
    for (const InterfaceEntry& i : mInterfaces) registry.remove(group("Interface", i.interfaceId));
    registry.remove(group("TypeLibrary", mLibrary.libraryId));
    return finish(registry);
}

} // namespace com
