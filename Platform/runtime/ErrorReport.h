#pragma once
// The error report that every error handler of both deliverables writes, and
// the log entry it becomes. A report is lines joined by CR LF, without a line
// end after the last:
//   <source>.[<program>.]<object>.<procedure> <version>
//   <date and time>
//   <number>:  <description>
//     <name> = <value>        (one line per watched variable)
// The log entry is CR LF, CR LF, the report, CR LF.
#include <QDateTime>
#include <QString>
#include <vector>

#include "Error.h"
#include "Variant.h"
#include "runtime_export.h"

namespace rt {

// One watched variable: its name and value (numbers in decimal, Booleans
// "True"/"False", dates like the time line, text as it is).
struct Watch {
    QString name;
    Variant value;
};
using Watches = std::vector<Watch>;

// The heading line. `program` is "Wordglen" in the main program's reports and
// empty in the library's, where it and its "." are left out.
RUNTIME_EXPORT QString reportHeading(const QString& source, const QString& program, const QString& object,
                                     const QString& procedure, const QString& version);

// The whole report; `when` defaults to now.
RUNTIME_EXPORT QString errorReport(const QString& heading, int32_t number, const QString& description,
                                   const Watches& watched = {}, const QDateTime& when = QDateTime());

// The same for a caught error, whose source, number and description it
// carries; an error that the program's code raised without a source is the
// program's.
RUNTIME_EXPORT QString errorReport(const Error& error, const QString& program, const QString& object,
                                   const QString& procedure, const QString& version, const Watches& watched = {},
                                   const QDateTime& when = QDateTime());

// A value as a report shows it; never raises (an object shows its name).
RUNTIME_EXPORT QString reportValue(const Variant& value);

// Appends one log entry holding `report` to the file (created when missing);
// raises the file errors of appendText.
RUNTIME_EXPORT void appendLogEntry(const QString& logFile, const QString& report);

} // namespace rt
