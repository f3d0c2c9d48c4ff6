#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <dlfcn.h>

#include <memory>
#include <optional>

namespace rt {

namespace {

QString gProgramFolder;
QString gLockPath;
std::unique_ptr<QLockFile> gLock;
std::optional<bool> gPrevInstance;

QString executablePath()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QString programFolder()
{
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
    return QFileInfo(executablePath()).absolutePath();
}

void setProgramFolder(const QString& folder)
{
    gProgramFolder = folder;
    while (gProgramFolder.size() > 1 && gProgramFolder.endsWith(u'/')) gProgramFolder.chop(1);
}

QString libraryPath(const void* addressInLibrary)
{
    Dl_info info{};
    if (!dladdr(addressInLibrary, &info) || !info.dli_fname || !*info.dli_fname) return executablePath();
    const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    // The main program may be reported by the name it was started with.
    return path.isEmpty() ? executablePath() : path;
}

QString libraryFolder(const void* addressInLibrary) { return QFileInfo(libraryPath(addressInLibrary)).absolutePath(); }

QString instanceLockFile()
{
    if (!gLockPath.isEmpty()) return gLockPath;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + u'/' + QFileInfo(executablePath()).fileName() + QStringLiteral(".lock");
}

void setInstanceLockFile(const QString& path)
{
    gLock.reset();
    gPrevInstance.reset();
    gLockPath = path;
}

bool PrevInstance()
{
    if (gPrevInstance) return *gPrevInstance;
    auto lock = std::make_unique<QLockFile>(instanceLockFile());
    // A running first instance must never count as stale, however long it runs.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        gLock = std::move(lock);
        gPrevInstance = false;
    } else {
        // Only a live holder means a previous instance; an unusable lock folder
        // must not keep the program from starting.
        gPrevInstance = lock->error() == QLockFile::LockFailedError;
    }
    return *gPrevInstance;
}

} // namespace rt
