/*
 * Implements the server side of the component contract. Each thread has its own error info, which
 * a failing member sets and the client takes. getClassObject makes a ClassFactory for each
 * request, and that factory creates instances of one ClassEntry. Module counts live objects and
 * locks for canUnloadNow and runs the start-up step before the first creation.
 */
#include "Server.h"

#include "Program.h"

namespace com {

namespace {

// One per thread, so a member's failure and the client's check on that thread pair up without
// interference from other threads.
thread_local std::optional<ErrorInfo> tErrorInfo;

// Hands out instances of one class; not counted as an instance itself.
class ClassFactory final : public IClassFactory {
public:
    // Holds references into the module's class list, so the factory depends on the module staying
    // alive.
    ClassFactory(Module& module, const ClassEntry& entry) : mModule(module), mEntry(entry) {}

    Status QueryInterface(const Guid& iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == IClassFactory::interfaceId || iid == IUnknown::interfaceId) {
            *object = static_cast<IClassFactory*>(this);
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
        // The count starts at 1 for the creator, so the release that balances it deletes the
        // factory.
        if (left == 0) delete this;
        return left;
    }

    Status CreateInstance(IUnknown* outer, const Guid& iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        mModule.startUpOnce();
        IUnknown* instance = nullptr;
        // A constructor that raises fails the creation with its error.
        const Status made = guardIn(mModule.library().name, [&] { instance = mEntry.create(); });
        if (made != S_OK) return made;
        // The instance starts with one reference. A successful QueryInterface raises the count to
        // 2 and the Release drops it back to 1, the caller's; after a failed query the instance
        // ends here.
        const Status answered = instance->QueryInterface(iid, object);
        instance->Release();
        return answered;
    }

    Status LockServer(bool lock) override
    {
        mModule.lockServer(lock);
        return S_OK;
    }

private:
    Module& mModule;
    const ClassEntry& mEntry;
    std::atomic<uint32_t> mReferences{1};
};

} // namespace

void SetErrorInfo(const QString& source, const QString& description) { tErrorInfo = ErrorInfo{source, description}; }

std::optional<ErrorInfo> TakeErrorInfo()
{
    // A moved-from optional is still engaged, so the reset is what actually clears the thread's
    // error info.
    std::optional<ErrorInfo> info = std::move(tErrorInfo);
    tErrorInfo.reset();
    return info;
}

void ClearErrorInfo() { tErrorInfo.reset(); }

Status failed(const rt::Error& error)
{
    SetErrorInfo(error.Source, error.Description);
    // Status 0 means success: an error without a number must still fail.
    return error.Number != 0 ? error.Number : E_FAIL;
}

Module::Module(TypeLibraryInfo library, std::vector<ClassEntry> classes, std::vector<InterfaceEntry> interfaces,
               void (*startUp)())
    : mLibrary(std::move(library)), mClasses(std::move(classes)), mInterfaces(std::move(interfaces)), mStartUp(startUp)
{
}

// For example, one live object, or one LockServer(true) without its unlock, gives S_FALSE.
Status Module::canUnloadNow() const { return mObjects == 0 && mLocks == 0 ? S_OK : S_FALSE; }

Status Module::getClassObject(const Guid* classId, const Guid* interfaceId, void** object)
{
    if (!object || !classId || !interfaceId) return E_POINTER;
    *object = nullptr;
    for (const ClassEntry& entry : mClasses) {
        if (entry.classId != *classId) continue;
        // A new factory for each request; an interface it does not answer makes the Release below
        // delete it at once.
        auto* factory = new ClassFactory(*this, entry);
        const Status answered = factory->QueryInterface(*interfaceId, object);
        factory->Release();
        return answered;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

QString Module::libraryPath() const { return rt::libraryPath(this); }

void Module::startUpOnce()
{
    if (mStarted) return;
    // Marked before the call, so a start-up step that throws is not run again on the next
    // creation.
    mStarted = true;
    // The start-up step logs its own failures; the creation goes on regardless.
    try {
        if (mStartUp) mStartUp();
    } catch (...) {
    }
}

} // namespace com
