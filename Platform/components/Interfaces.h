#pragma once
// The contract between a component server (a shared library) and its
// clients. An interface is an abstract class whose first members are the
// three of IUnknown and the four of IDispatch, followed by its own members
// in their published order; it names its identity as `interfaceId`:
//
//   struct _clsTime : com::IDispatch {
//       static constexpr com::Guid interfaceId = com::guid("{...}");
//       virtual com::Status TimeToSeconds(QDateTime PassedTime, int32_t* result) = 0;
//       ...
//   };
//
// Every member returns a Status: 0 for success, else the number of the error
// it raised, whose source and description travel beside it as the thread's
// error info. Results come back through out arguments; a by-reference
// argument is a pointer the member may change.
//
// What crosses the boundary: QString, int16_t, int32_t, bool, QDateTime,
// rt::Variant (an optional argument left out is Variant::missing()), and
// object references as QObject*. The server reads and sets an object's
// properties by name (object->property("Visible"), setProperty("Enabled",
// false)), which is how late binding worked on the original platform; both
// sides share one copy of Qt, so nothing else is needed to pass them.
#include <QString>
#include <cstdint>
#include <optional>

#include "Guid.h"
#include "Variant.h"
#include "components_export.h"

namespace com {

using Status = int32_t;

inline constexpr Status S_OK = 0;
inline constexpr Status S_FALSE = 1; // DllCanUnloadNow: instances are alive
inline constexpr Status E_NOTIMPL = static_cast<Status>(0x80004001u);
inline constexpr Status E_NOINTERFACE = static_cast<Status>(0x80004002u);
inline constexpr Status E_POINTER = static_cast<Status>(0x80004003u);
inline constexpr Status E_FAIL = static_cast<Status>(0x80004005u);
inline constexpr Status CLASS_E_NOAGGREGATION = static_cast<Status>(0x80040110u);
inline constexpr Status CLASS_E_CLASSNOTAVAILABLE = static_cast<Status>(0x80040111u);

struct IUnknown {
    static constexpr Guid interfaceId = guid("{75C613C5-DAE0-4AD1-ACAF-1F72468F4065}");
    // Hands out the object under another of its interfaces (one more reference),
    // or E_NOINTERFACE.
    virtual Status QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    // The last release ends the object.
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default; // released, never deleted by a client
};

// Calls by name. Nobody in the system calls by name, so the generic server
// implementation answers E_NOTIMPL (and no type information).
struct IDispatch : IUnknown {
    static constexpr Guid interfaceId = guid("{C19F744C-68FF-4E99-B6E7-BC1896362BD4}");
    virtual Status GetTypeInfoCount(uint32_t* count) = 0;
    virtual Status GetTypeInfo(uint32_t index, uint32_t locale, void** typeInfo) = 0;
    virtual Status GetIDsOfNames(const Guid& iid, const QString* names, uint32_t count, uint32_t locale,
                                 int32_t* dispatchIds) = 0;
    virtual Status Invoke(int32_t dispatchId, const Guid& iid, uint32_t locale, uint16_t flags,
                          rt::Variant* arguments, uint32_t argumentCount, rt::Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

// What DllGetClassObject hands out: makes instances of one class.
struct IClassFactory : IUnknown {
    static constexpr Guid interfaceId = guid("{048C9920-713D-4A35-928D-DBC4C3C27585}");
    virtual Status CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    // Keeps the library loaded without an instance.
    virtual Status LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The error info of the current thread: set by a failing member, taken by
// the client that sees the failed status.
struct ErrorInfo {
    QString source;
    QString description;
};
COMPONENTS_EXPORT void SetErrorInfo(const QString& source, const QString& description);
COMPONENTS_EXPORT std::optional<ErrorInfo> TakeErrorInfo(); // and clears it
COMPONENTS_EXPORT void ClearErrorInfo();

// The four entry points every in-process server exports with C linkage.
extern "C" {
using DllCanUnloadNowFunction = Status (*)();
using DllGetClassObjectFunction = Status (*)(const Guid* classId, const Guid* interfaceId, void** object);
using DllRegisterServerFunction = Status (*)();
using DllUnregisterServerFunction = Status (*)();
}

} // namespace com
