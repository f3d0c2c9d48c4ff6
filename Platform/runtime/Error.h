#pragma once
// The raised error: the stand-in of the error object. Procedures that the
// original handled with "On Error" catch rt::Error at the same places.
#include <QString>
#include <cstdint>
#include <exception>

#include "runtime_export.h"

namespace rt {

// Platform error numbers that callers rely on.
enum ErrorNumber : int32_t {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errLoadingLibrary = 48,
    errInternal = 51,
    errBadFileNameOrNumber = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDiskFull = 61,
    errInputPastEndOfFile = 62,
    errTooManyFiles = 67,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errCantCreateObject = 429,
    errNoInterface = 430,
    errLibraryFunctionNotFound = 453,
    errArgumentNotOptional = 449,
    errDuplicateKey = 3022,
    errCancel = 32755,
};

// Base of component-defined error codes (0x80040000 as signed 32-bit).
inline constexpr int32_t ComponentErrorBase = static_cast<int32_t>(0x80040000u);

class RUNTIME_EXPORT Error : public std::exception {
public:
    Error(int32_t number, QString source, QString description);

    int32_t Number;
    QString Source;
    QString Description;

    const char* what() const noexcept override;

private:
    QByteArray mWhat;
};

// Throws rt::Error; the default description is the platform's text for the number.
//
// An error raised without a source belongs to the project whose code raised
// it, and that project names it where it hands the error on: in its own
// error report, or at the boundary of a component member that the error
// leaves (com::guard). Until then its Source is empty. Whose code runs is
// not a state of the runtime: a library member that yields runs the
// caller's event handlers, and their errors stay the caller's.
[[noreturn]] RUNTIME_EXPORT void raise(int32_t number, const QString& source = QString(),
                                       const QString& description = QString());

// The error's source, or `project` for an error that `project`'s code raised
// without one.
RUNTIME_EXPORT QString sourceIn(const Error& error, const QString& project);

// The platform's standard description of a platform error number.
RUNTIME_EXPORT QString errorText(int32_t number);

// One statement of a procedure that goes on whatever happens: a step that
// raises is skipped, and nothing is reported.
template <class Step>
void resumeNext(Step&& step)
{
    try {
        step();
    } catch (const Error&) {
    }
}

} // namespace rt
