/*
 * Builds rt::Error, the exception that every raised runtime error carries, and the helpers around
 * it. raise throws an Error whose description falls back to errorText's standard wording for its
 * number, and the constructor formats what() once as "number: description" in UTF-8. sourceIn lets
 * a project claim an error that was raised with an empty Source.
 */
#include "Error.h"

#include <utility>

namespace rt {

Error::Error(int32_t number, QString source, QString description)
    : Number(number), Source(std::move(source)), Description(std::move(description))
{
    // what() returns a pointer into mWhat, so the text is built once here and lives as long as the
    // Error; e.g. number 6 with description "Overflow" gives "6: Overflow".
    mWhat = (QString::number(Number) + QStringLiteral(": ") + Description).toUtf8();
}

const char* Error::what() const noexcept { return mWhat.constData(); }

void raise(int32_t number, const QString& source, const QString& description)
{
    // An empty description, the default included, is replaced by the standard text, so
    // raise(errOverflow) throws Number 6, an empty Source and Description "Overflow".
    throw Error(number, source, description.isEmpty() ? errorText(number) : description);
}

QString sourceIn(const Error& error, const QString& project)
{
    // An empty Source means no project has named the error yet.
    return error.Source.isEmpty() ? project : error.Source;
}

QString errorText(int32_t number)
{
    switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errOutOfMemory: return QStringLiteral("Out of memory");
    case errSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case errDivisionByZero: return QStringLiteral("Division by zero");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errLoadingLibrary: return QStringLiteral("Error in loading DLL");
    case errInternal: return QStringLiteral("Internal error");
    case errBadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case errFileNotFound: return QStringLiteral("File not found");
    case errBadFileMode: return QStringLiteral("Bad file mode");
    case errFileAlreadyOpen: return QStringLiteral("File already open");
    case errDiskFull: return QStringLiteral("Disk full");
    case errInputPastEndOfFile: return QStringLiteral("Input past end of file");
    case errTooManyFiles: return QStringLiteral("Too many files");
    case errPermissionDenied: return QStringLiteral("Permission denied");
    case errPathFileAccess: return QStringLiteral("Path/File access error");
    case errPathNotFound: return QStringLiteral("Path not found");
    case errObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case errCantCreateObject: return QStringLiteral("ActiveX component can't create object");
    case errNoInterface:
        return QStringLiteral("Class does not support Automation or does not support expected interface");
    case errArgumentNotOptional: return QStringLiteral("Argument not optional");
    case errLibraryFunctionNotFound: return QStringLiteral("Specified DLL function not found");
    case errDuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because "
                              "they would create duplicate values in the index, primary key, or "
                              "relationship.");
    case errCancel: return QStringLiteral("Cancel was selected.");
    // Any number not listed, component-defined codes included, gets this generic text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace rt
