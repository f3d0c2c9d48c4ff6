/*
 * Builds the text of an error report and appends it to a log file. reportHeading forms the first
 * line, reportValue renders each watched value, and errorReport joins heading, time, number,
 * description and watches with CR LF. The Error overload fills the heading's source through
 * sourceIn, so an error without a source is credited to program.
 */
#include "ErrorReport.h"

#include "Files.h"
#include "Text.h"

namespace rt {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
}

QString reportHeading(const QString& source, const QString& program, const QString& object,
                      const QString& procedure, const QString& version)
{
    QString h = source + u'.';
    // An empty program leaves out both the name and its dot, giving source.object.procedure
    // version.
    if (!program.isEmpty()) h += program + u'.';
    return h + object + u'.' + procedure + u' ' + version;
}

QString reportValue(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Missing: return QString();
    case Variant::Type::Object:
        try {
            return value.toObject()->objectName();
        } catch (const Error&) {
            // Any Error from toObject is caught so that reportValue never raises inside an error
            // handler; the report shows Nothing instead.
            return QStringLiteral("Nothing"); // the object is gone
        }
    default: return value.toString();
    }
}

QString errorReport(const QString& heading, int32_t number, const QString& description, const Watches& watched,
                    const QDateTime& when)
{
    QString report = heading + kLineEnd + dateTimeText(when.isValid() ? when : QDateTime::currentDateTime()) +
                     kLineEnd + QString::number(number) + QStringLiteral(":  ") + description;
    for (const Watch& w : watched) report += kLineEnd + QStringLiteral("  ") + w.name + QStringLiteral(" = ") + reportValue(w.value);
    return report;
}

QString errorReport(const Error& error, const QString& program, const QString& object, const QString& procedure,
                    const QString& version, const Watches& watched, const QDateTime& when)
{
    return errorReport(reportHeading(sourceIn(error, program), program, object, procedure, version), error.Number,
                       error.Description, watched, when);
}

void appendLogEntry(const QString& logFile, const QString& report)
{
    appendText(logFile, kLineEnd + kLineEnd + report + kLineEnd);
}

} // namespace rt
