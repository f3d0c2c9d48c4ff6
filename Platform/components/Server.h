#pragma once
// The generic in-process server: what a component library uses to implement
// its classes and its four entry points.
//
//   class clsTime : public com::Object<_clsTime> { ... members ... };
//   class clsAbout : public com::Object<_clsAbout, IID_clsAbout_1_0> { ... };  // answers an older identity too
//
//   static com::Module gModule({libraryId, "Utilities", "1.2", "Utility Objects"},
//                              {com::classEntry<clsTime>(CLSID_clsTime, "Utilities.clsTime"), ...},
//                              {{_clsTime::interfaceId, "_clsTime"}, ...},
//                              &startUp);               // runs once per load, before the first object
//   COM_SERVER(gModule)   // defines DllCanUnloadNow, DllGetClassObject, DllRegisterServer, DllUnregisterServer
//
// Members wrap their body in com::guard, which turns a raised rt::Error into
// the status and the error info:
//
//   com::Status clsTime::SecondsToTime(int32_t Seconds, QString* result)
//   { return com::guard([&] { *result = ...; }); }
#include <QString>

#include <atomic>
#include <exception>
#include <new>
#include <vector>

#include "Error.h"
#include "Interfaces.h"
#include "components_export.h"

namespace com {

class Module;

// The module of the library being compiled. Each library that implements
// classes defines it once (COM_SERVER does); it is hidden, so every library
// counts its own objects.
Q_DECL_HIDDEN Module& serverModule();
// The name of that library's type library ("Utilities").
inline const QString& serverLibraryName();
// Counts an object of that library made and gone.
inline void serverObjectCreated();
inline void serverObjectDestroyed();

// Base of a published class with default interface `Interface`. It answers
// IUnknown, IDispatch, the interface's own identity and every older identity
// listed, all with the same object. An instance starts with one reference,
// held by its creator (adopt it with Ptr<I>::attach); the last Release runs
// Terminate, then deletes the object. Older identities are named constants
// taken by reference: for a template argument of class type clang++ emits an
// object that it exports even from a library built with hidden visibility.
template <class Interface, const Guid&... OlderIds>
class Object : public Interface {
    static_assert(std::is_base_of_v<IDispatch, Interface>, "published interfaces are dual: derive them from IDispatch");

public:
    Status QueryInterface(const Guid& iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == Interface::interfaceId || iid == IDispatch::interfaceId || iid == IUnknown::interfaceId ||
            ((iid == OlderIds) || ...)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    uint32_t AddRef() override { return ++mReferences; }

    uint32_t Release() override
    {
        const uint32_t left = --mReferences;
        if (left == 0) {
            mReferences = 1; // the end may pass the object around; it must not end twice
            try {
                Terminate();
            } catch (...) {
                // An end step's failure has nobody to go to.
            }
            delete this;
        }
        return left;
    }

    Status GetTypeInfoCount(uint32_t* count) override
    {
        if (count) *count = 0;
        return S_OK;
    }
    Status GetTypeInfo(uint32_t, uint32_t, void** typeInfo) override
    {
        if (typeInfo) *typeInfo = nullptr;
        return E_NOTIMPL;
    }
    Status GetIDsOfNames(const Guid&, const QString*, uint32_t, uint32_t, int32_t*) override { return E_NOTIMPL; }
    Status Invoke(int32_t, const Guid&, uint32_t, uint16_t, rt::Variant*, uint32_t, rt::Variant*) override
    {
        return E_NOTIMPL;
    }

protected:
    Object() { serverObjectCreated(); }
    virtual ~Object() { serverObjectDestroyed(); }
    // The class's end step, run by the last Release before the destructor.
    virtual void Terminate() {}

private:
    std::atomic<uint32_t> mReferences{1};
};

// Sets the error info of `error` and returns its number as the status.
COMPONENTS_EXPORT Status failed(const rt::Error& error);

// Runs a member's body: S_OK when it returns, else the raised error's number
// with its source and description as the error info; an error that leaves
// the member without a source was raised by the library's code and is named
// after the library. (The caller's event handlers, which run while a member
// yields, handle their own errors, which stay the caller's.) Other
// exceptions become 7 (out of memory) or 51 (internal error) so nothing
// escapes the boundary.
template <class Body>
Status guardIn(const QString& library, Body&& body) noexcept
{
    ClearErrorInfo();
    try {
        body();
        return S_OK;
    } catch (const rt::Error& e) {
        return failed(rt::Error(e.Number, rt::sourceIn(e, library), e.Description));
    } catch (const std::bad_alloc&) {
        return failed(rt::Error(rt::errOutOfMemory, library, rt::errorText(rt::errOutOfMemory)));
    } catch (const std::exception& e) {
        return failed(rt::Error(rt::errInternal, library, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return failed(rt::Error(rt::errInternal, library, rt::errorText(rt::errInternal)));
    }
}

// guardIn for the members of the library being compiled.
template <class Body>
Status guard(Body&& body) noexcept
{
    return guardIn(serverLibraryName(), std::forward<Body>(body));
}

// One creatable class: its identity, its name in the registry and how to
// make an instance (with one reference).
struct ClassEntry {
    Guid classId;
    QString name;
    IUnknown* (*create)();
};

template <class T>
ClassEntry classEntry(const Guid& classId, const QString& name)
{
    return {classId, name, []() -> IUnknown* { return static_cast<IUnknown*>(new T); }};
}

// A registered interface; an older identity is registered as an alias of its
// current interface (list it under its own name).
struct InterfaceEntry {
    Guid interfaceId;
    QString name;
};

struct TypeLibraryInfo {
    Guid libraryId;
    QString name;
    QString version;
    QString helpString;
};

// The generic implementation behind a library's four entry points.
class COMPONENTS_EXPORT Module {
public:
    Module(TypeLibraryInfo library, std::vector<ClassEntry> classes, std::vector<InterfaceEntry> interfaces = {},
           void (*startUp)() = nullptr);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // S_OK when no instance is alive and the server is not locked, else S_FALSE.
    Status canUnloadNow() const;
    // The class factory of a class, or CLASS_E_CLASSNOTAVAILABLE.
    Status getClassObject(const Guid* classId, const Guid* interfaceId, void** object);
    // Writes (removes) the classes, interfaces and type library with this
    // library's path in the per-user registry file (Registry.h).
    Status registerServer() const;
    Status unregisterServer() const;

    const TypeLibraryInfo& library() const { return mLibrary; }
    const std::vector<ClassEntry>& classes() const { return mClasses; }
    // The file of the library that holds this module.
    QString libraryPath() const;

    int objectCount() const { return mObjects; }
    void objectCreated() { ++mObjects; }
    void objectDestroyed() { --mObjects; }
    void lockServer(bool lock) { mLocks += lock ? 1 : -1; }
    // Runs the start-up step once per load; objects it creates do not run it again.
    void startUpOnce();

private:
    TypeLibraryInfo mLibrary;
    std::vector<ClassEntry> mClasses;
    std::vector<InterfaceEntry> mInterfaces;
    void (*mStartUp)();
    bool mStarted = false;
    std::atomic<int> mObjects{0};
    std::atomic<int> mLocks{0};
};

inline const QString& serverLibraryName() { return serverModule().library().name; }

inline void serverObjectCreated() { serverModule().objectCreated(); }
inline void serverObjectDestroyed() { serverModule().objectDestroyed(); }

} // namespace com

// Defines serverModule() and the four entry points of the library over `module`.
#define COM_SERVER(module)                                                                                    \
    com::Module& com::serverModule() { return module; }                                                       \
    extern "C" Q_DECL_EXPORT com::Status DllCanUnloadNow() { return (module).canUnloadNow(); }                \
    extern "C" Q_DECL_EXPORT com::Status DllGetClassObject(const com::Guid* classId,                          \
                                                           const com::Guid* interfaceId, void** object)       \
    {                                                                                                         \
        return (module).getClassObject(classId, interfaceId, object);                                         \
    }                                                                                                         \
    extern "C" Q_DECL_EXPORT com::Status DllRegisterServer() { return (module).registerServer(); }            \
    extern "C" Q_DECL_EXPORT com::Status DllUnregisterServer() { return (module).unregisterServer(); }
