#pragma once
// The client side: creating library classes by class identity, holding them,
// and turning a failed member call into an error of the calling procedure.
//
//   com::Ptr<_clsTime> time = com::CreateObject<_clsTime>(CLSID_clsTime);
//   QString text;
//   com::check(time->SecondsToTime(75, &text));   // raises the member's error
#include <QString>

#include <cstddef>
#include <utility>

#include "Error.h"
#include "Interfaces.h"
#include "components_export.h"

namespace com {

// Raises a failed status as an rt::Error: the status is the number, source
// and description come from the error info the member left (the standard
// text of the number when it left none). Does nothing for S_OK.
COMPONENTS_EXPORT void check(Status status);

// Holds one reference to an object and releases it when it goes.
template <class I>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit Ptr(I* object) : mObject(object)
    {
        if (mObject) mObject->AddRef();
    }
    // Adopts the reference the caller holds (a new object, an out argument).
    static Ptr attach(I* object)
    {
        Ptr p;
        p.mObject = object;
        return p;
    }
    Ptr(const Ptr& other) : Ptr(other.mObject) {}
    Ptr(Ptr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }
    ~Ptr() { reset(); }

    // Releases the object (Set x = Nothing).
    void reset()
    {
        if (I* o = std::exchange(mObject, nullptr)) o->Release();
    }

    I* get() const { return mObject; }
    // A call through an empty holder raises 91, as on the original platform.
    I* operator->() const
    {
        if (!mObject) rt::raise(rt::errObjectNotSet);
        return mObject;
    }
    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const Ptr& other) const { return mObject == other.mObject; }

    // The same object under another interface, or an empty holder.
    template <class J>
    Ptr<J> query(const Guid& iid = J::interfaceId) const
    {
        void* other = nullptr;
        if (mObject && mObject->QueryInterface(iid, &other) == S_OK) return Ptr<J>::attach(static_cast<J*>(other));
        return Ptr<J>();
    }

private:
    I* mObject = nullptr;
};

// Creates an instance of the class and hands it out under `interfaceId` (one
// reference, in *object). The library is the one registered for the class in
// the registry file, else the fallback library in the program folder. Raises
// 429 when neither can be loaded or offers the class, 430 when the class does
// not answer the interface, and a constructor's own error as it is.
COMPONENTS_EXPORT void createObject(const Guid& classId, const Guid& interfaceId, void** object);

template <class I>
Ptr<I> CreateObject(const Guid& classId, const Guid& interfaceId = I::interfaceId)
{
    void* object = nullptr;
    createObject(classId, interfaceId, &object);
    return Ptr<I>::attach(static_cast<I*>(object));
}

// The library file looked for in the program folder when the registry does
// not know a class ("libutilities.so" unless changed; tests use their own).
COMPONENTS_EXPORT void setFallbackLibrary(const QString& fileName);
COMPONENTS_EXPORT QString fallbackLibrary();

// Loads the library and calls its DllRegisterServer / DllUnregisterServer:
// 53 when the file is missing, 48 when it cannot be loaded, 453 when it has
// no such entry point, else the entry point's own error.
COMPONENTS_EXPORT void RegisterServer(const QString& libraryPath);
COMPONENTS_EXPORT void UnregisterServer(const QString& libraryPath);

// Unloads every loaded library whose DllCanUnloadNow says that no instance
// is alive; returns how many were unloaded.
COMPONENTS_EXPORT int FreeUnusedLibraries();

} // namespace com
