#pragma once
// The program-wide state shared by the engine and the windows: the one open
// database, the single instances (engine, time converter), the error log
// and the program's version.
#include <QString>
#include <cstdint>
#include <memory>

#include "Client.h"
#include "Database.h"
#include "ErrorReport.h"
#include "Utilities.h"
#include "clsBonus.h"

class clsGrid;

// A single instance made on first use and released at shut-down (or when
// the program ends, whichever comes first).
template <class T>
class SingleInstance {
public:
    using Maker = std::unique_ptr<T> (*)();
    // The instance is made by `make`, by default T's default constructor.
    explicit SingleInstance(Maker make = [] { return std::make_unique<T>(); }) : mMake(make) {}
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    T* get()
    {
        if (!mObject) mObject = mMake();
        return mObject.get();
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    // The instance made so far, if any, without making one.
    T* existing() const { return mObject.get(); }
    void reset() { mObject.reset(); }

private:
    Maker mMake;
    std::unique_ptr<T> mObject;
};

// A library object held program-wide: created by class identity just before
// its first use, released at shut-down.
template <class I>
class LibraryInstance {
public:
    I* get()
    {
        if (!mObject) mObject = com::CreateObject<I>(I::classId);
        return mObject.get();
    }
    I* operator->() { return get(); }
    explicit operator bool() const { return bool(mObject); }
    void reset() { mObject.reset(); }

private:
    com::Ptr<I> mObject;
};

// The one connection to Bibles.mdb, opened and closed by the main window.
extern dao::Database gDatabase;
extern bool gDatabaseOpen;

// The grid engine.
extern SingleInstance<clsGrid> gGrid;

// The bonus account, made on first use with its links onto gGrid and the
// main window the engine was handed.
extern SingleInstance<clsBonus> gBonus;

// The time converter of the library.
extern LibraryInstance<Utilities::_clsTime> gTime;

// The full path of the program's error log (Wordglen.txt in the program folder).
extern QString gErrorLogFile;

int32_t ProgramVersionLong();
QString ProgramVersionStr();

// The error road of the program's classes and windows: makes sure the
// holder's clsSupport exists, builds the report (heading
// source.Wordglen.object.procedure version) and hands it with gErrorLogFile
// to clsSupport.ErrorHandler. An error in creating clsSupport or in the call
// leaves this function, as it left the original's handler.
void ReportError(com::Ptr<Utilities::_clsSupport>& support, const rt::Error& error, const QString& object,
                 const QString& procedure, const QString& version, const rt::Watches& watched = {});
