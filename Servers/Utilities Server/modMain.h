#pragma once
// The library's module: its start-up, its log, the reporting procedures that
// every class uses, and the table of its classes.
#include <QString>

#include <cstdint>
#include <initializer_list>

#include "Error.h"
#include "ErrorReport.h"
#include "Server.h"
#include "Utilities.h"
#include "Variant.h"

namespace Utilities {

// A log longer than this is deleted when the library starts.
inline constexpr int64_t ErrorFileSizeLimit = 5000;
// The library's own version, shown divided by 100000 ("1.00.009").
inline constexpr int32_t ServerVersion = 100009;

// Runs once per load, before the first object is made: sets the log path,
// trims the log and keeps the library's version text. Only logs its failures.
void Main();

// Appends `Data` (when given) to the library's log, then raises `ErrNumber`
// with the source "Utilities." & Source.
[[noreturn]] void ErrorHandler(int32_t ErrNumber, const QString& Source, const QString& Description,
                               const rt::Variant& Data = rt::Variant::missing());
// Appends `Data` (when given) to the library's log; raises nothing.
void EventErrorHandler(const rt::Variant& Data = rt::Variant::missing());
// Appends one log entry to `FileName` (an empty name becomes the library's
// log, which the caller's variable then holds); a failure shows a box and is
// otherwise swallowed.
void ErrorAppendData(QString& FileName, const QString& Data);
// The library's log.
QString ServerErrorFileName();

// "#.00" of a class's VersionInt.
QString versionText(int16_t versionInt);

// The report of a caught error inside the library: an error that carries no
// source was raised by the library's code and is named after the library;
// any other keeps its own.
QString errorReport(const rt::Error& error, const QString& object, const QString& procedure, const QString& version,
                    const rt::Watches& watched = {});

// A failing member: writes its report to the library's log and raises the
// base of component-defined codes + `number` to the caller.
[[noreturn]] void raiseMemberError(const rt::Error& cause, int32_t number, const QString& object,
                                   const QString& procedure, const QString& version, const QString& description,
                                   const rt::Watches& watched = {});

// The class table. Each class's source file adds its entry while the library
// loads (before the first request for a class):
//   [[maybe_unused]] const bool registered = Utilities::registerClass(
//       com::classEntry<clsTime>(CLSID_clsTime, QStringLiteral("Utilities.clsTime")),
//       {{IID_clsTime, QStringLiteral("_clsTime")}});
bool registerClass(const com::ClassEntry& entry, std::initializer_list<com::InterfaceEntry> interfaces);
// The module over the registered classes, made on first use.
com::Module& utilitiesModule();

} // namespace Utilities
