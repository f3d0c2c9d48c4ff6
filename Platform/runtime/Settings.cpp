#include "Settings.h"

#include "Error.h"
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace rt {

namespace {

QString gFolder;

[[noreturn]] void raiseUnwritable(const QSettings& store)
{
    const QFileInfo file(store.fileName());
    const bool refused = file.exists() ? !file.isWritable() : !QFileInfo(file.absolutePath()).isWritable();
    raise(refused ? errPermissionDenied : errPathFileAccess, QString(),
          QStringLiteral("The settings file %1 cannot be written").arg(store.fileName()));
}

void save(QSettings& store)
{
    QDir().mkpath(QFileInfo(store.fileName()).absolutePath());
    store.sync();
    if (store.status() != QSettings::NoError) raiseUnwritable(store);
    fileChanged(store.fileName());
}

// Another process than this one with that id runs on this machine. This
// process holds no settings lock between its writes, so a lock in its own id
// is a killed run's whose id came round again (as in a container, where each
// run gets the same one).
bool otherProcessRuns(qint64 pid)
{
    if (pid <= 0 || pid != pid_t(pid) || pid == ::getpid()) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString settingsFolder()
{
    if (!gFolder.isEmpty()) return gFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void setSettingsFolder(const QString& folder)
{
    gFolder = folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder());
}

QString settingsFile(const QString& application) { return settingsFolder() + u'/' + application + QStringLiteral(".ini"); }

QString GetSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings store(settingsFile(application), QSettings::IniFormat);
    store.beginGroup(section);
    const QVariant v = store.value(key);
    if (!v.isValid()) return defaultValue;
    // A value edited by hand with commas in it reads back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SaveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(settingsFile(application), QSettings::IniFormat);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    save(store);
}

void DeleteSetting(const QString& application, const QString& section, const QString& key)
{
    if (!QFileInfo::exists(settingsFile(application))) return;
    QSettings store(settingsFile(application), QSettings::IniFormat);
    if (section.isEmpty()) store.clear();
    else if (key.isEmpty()) store.remove(section);
    else {
        store.beginGroup(section);
        store.remove(key);
        store.endGroup();
    }
    save(store);
}

void clearStaleSettingsLock(const QString& application) { clearStaleSettingsLockOf(settingsFile(application)); }

void clearStaleSettingsLockOf(const QString& file)
{
    // The name QSettings gives the lock it takes while it writes the file.
    const QString lock = file + QStringLiteral(".lock");
    qint64 pid = 0;
    QString host;
    QString holder;
    if (QLockFile(lock).getLockInfo(&pid, &host, &holder)) {
        if (!host.isEmpty() && host != QSysInfo::machineHostName()) return;
        if (otherProcessRuns(pid)) return;
    }
    QFile::remove(lock);
}

} // namespace rt
