/*
 * Loads component libraries with dlopen and caches each one under its canonical path, so a file is
 * opened only once and stays loaded until FreeUnusedLibraries unloads it. createObject tries the
 * library registered for the class first and then the fallback library in the program folder. For
 * each one it asks DllGetClassObject for a class factory and creates the instance through that
 * factory. The problems found with every candidate are joined into one errCantCreateObject
 * message. RegisterServer and UnregisterServer go through the same cache to reach a named entry
 * point. Error info is cleared before each call into a library, so check reads only what that call
 * left.
 */
#include "Client.h"

#include "Files.h"
#include "Program.h"
#include "Registry.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

#include <map>

namespace com {

namespace {

// Entry points resolved once at load time; either may be null when the library does not export it.
struct Library {
    void* handle = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
};

// Only a file name; createObject joins it to the program folder on every call, so a change applies
// to later creations.
QString gFallbackLibrary = QStringLiteral("libutilities.so");
std::map<QString, Library> gLibraries; // by canonical path; stay loaded until freed

void* entryPoint(void* handle, const char* name) { return dlsym(handle, name); }

// The loaded library, or null with the reason in `problem`.
Library* load(const QString& path, QString& problem)
{
    const QFileInfo file(rt::localPath(path));
    if (!file.isFile()) {
        problem = QStringLiteral("%1 does not exist").arg(path);
        return nullptr;
    }
    // Different spellings of one file, such as a relative path or a symlink, share one cache entry
    // and one handle.
    const QString key = file.canonicalFilePath();
    // std::map nodes do not move when other entries are inserted, so the returned pointer stays
    // valid until FreeUnusedLibraries erases that entry.
    if (auto found = gLibraries.find(key); found != gLibraries.end()) return &found->second;

    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps each server's same-named entry points apart.
    void* handle = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        problem = QStringLiteral("%1 cannot be loaded (%2)").arg(path, QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    Library lib;
    lib.handle = handle;
    lib.getClassObject = reinterpret_cast<DllGetClassObjectFunction>(entryPoint(handle, "DllGetClassObject"));
    lib.canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(entryPoint(handle, "DllCanUnloadNow"));
    // A library is cached even without entry points; createObject then reports it as not a
    // component library.
    return &gLibraries.emplace(key, lib).first->second;
}

void callEntryPoint(const QString& libraryPath, const char* name)
{
    QString problem;
    const QFileInfo file(rt::localPath(libraryPath));
    // Checked before load so that a missing file raises errFileNotFound instead of the
    // errLoadingLibrary that load's problem would give.
    if (!file.isFile()) rt::raise(rt::errFileNotFound, QString(), QStringLiteral("File not found: %1").arg(libraryPath));
    Library* lib = load(libraryPath, problem);
    if (!lib) rt::raise(rt::errLoadingLibrary, QString(), problem);
    auto entry = reinterpret_cast<DllRegisterServerFunction>(entryPoint(lib->handle, name));
    if (!entry)
        rt::raise(rt::errLibraryFunctionNotFound, QString(),
                  QStringLiteral("%1 has no entry point %2").arg(libraryPath, QLatin1String(name)));
    // Cleared so that check cannot pick up error info left by an earlier call.
    ClearErrorInfo();
    check(entry());
}

} // namespace

void check(Status status)
{
    // Only S_OK counts as success; S_FALSE and any other nonzero status raise.
    if (status == S_OK) return;
    if (std::optional<ErrorInfo> info = TakeErrorInfo())
        throw rt::Error(status, info->source, info->description.isEmpty() ? rt::errorText(status) : info->description);
    rt::raise(status);
}

void createObject(const Guid& classId, const Guid& interfaceId, void** object)
{
    *object = nullptr;
    QStringList candidates;
    const QString registered = registeredLibrary(classId);
    if (!registered.isEmpty()) candidates << registered;
    const QString fallback = rt::programFolder() + u'/' + gFallbackLibrary;
    // Keeps the same file from being tried twice, for example when the registry names the program
    // folder's own fallback library.
    const bool sameFile = !registered.isEmpty() && QFileInfo(registered).canonicalFilePath() == QFileInfo(fallback).canonicalFilePath();
    if (!sameFile) candidates << fallback;

    QStringList problems;
    // Recorded first, so an unregistered class fails with a message like "...: the class is not
    // registered; <fallback> does not offer the class."
    if (registered.isEmpty()) problems << QStringLiteral("the class is not registered");
    for (const QString& path : candidates) {
        QString problem;
        Library* lib = load(path, problem);
        if (lib && !lib->getClassObject) problem = QStringLiteral("%1 is not a component library").arg(path);
        if (!lib || !lib->getClassObject) {
            problems << problem;
            continue;
        }
        void* factoryObject = nullptr;
        ClearErrorInfo();
        const Status offered = lib->getClassObject(&classId, &IClassFactory::interfaceId, &factoryObject);
        // This status moves on to the next candidate; any other failure raises at once through
        // check, and the fallback is not tried.
        if (offered == CLASS_E_CLASSNOTAVAILABLE) {
            problems << QStringLiteral("%1 does not offer the class").arg(path);
            continue;
        }
        check(offered);
        auto* factory = static_cast<IClassFactory*>(factoryObject);
        const Status made = factory->CreateInstance(nullptr, interfaceId, object);
        // The factory arrives with one reference from DllGetClassObject, which is dropped here
        // whether or not the creation succeeded.
        factory->Release();
        if (made == E_NOINTERFACE)
            rt::raise(rt::errNoInterface, QString(),
                      QStringLiteral("%1: class %2 does not support interface %3")
                          .arg(rt::errorText(rt::errNoInterface), classId.toString(), interfaceId.toString()));
        check(made);
        return;
    }
    // Reached only when every candidate was skipped, with one entry in problems for each.
    rt::raise(rt::errCantCreateObject, QString(),
              QStringLiteral("%1 %2: %3.").arg(rt::errorText(rt::errCantCreateObject), classId.toString(),
                                               problems.join(QStringLiteral("; "))));
}

void setFallbackLibrary(const QString& fileName) { gFallbackLibrary = fileName; }
QString fallbackLibrary() { return gFallbackLibrary; }

void RegisterServer(const QString& libraryPath) { callEntryPoint(libraryPath, "DllRegisterServer"); }
void UnregisterServer(const QString& libraryPath) { callEntryPoint(libraryPath, "DllUnregisterServer"); }

int FreeUnusedLibraries()
{
    int freed = 0;
    // erase returns the next iterator, so the loop advances only when it keeps an entry; a library
    // that lacks DllCanUnloadNow is never unloaded.
    for (auto it = gLibraries.begin(); it != gLibraries.end();) {
        if (it->second.canUnloadNow && it->second.canUnloadNow() == S_OK) {
            // Closed before the entry is erased, so any Library pointer that load returned for it
            // must no longer be used.
            dlclose(it->second.handle);
            it = gLibraries.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

} // namespace com
