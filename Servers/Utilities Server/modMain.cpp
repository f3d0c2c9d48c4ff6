/*
 * Sets up the library's log path and version text once at load, then serves the reporting
 * procedures built on them. ErrorHandler and EventErrorHandler turn report data into text and
 * append it to the log through ErrorAppendData; ErrorHandler then raises the error again under the
 * library's source. A failure inside this reporting shows a message box and goes no further.
 * Classes register into a table made on first use, and utilitiesModule builds the module over it
 * with Main as its start-up.
 */
#include "modMain.h"

#include "Files.h"
#include "MsgBox.h"
#include "Program.h"
#include "Text.h"
#include "clsServerInfo.h"

#include <QStringList>

#include <vector>

namespace Utilities {

namespace {

const QString kLibraryName = QStringLiteral("Utilities");
const QString kFailureTitle = QStringLiteral("Sorry.  An Unanticipated Error Has Occurred");

// Module state, set once by Main and kept while the library is loaded.
QString msServerErrorFileName;
QString msServerVersionStr;

// The box of a reporting procedure that failed itself; `fileName` only for ErrorAppendData.
void showFailureBox(const QString& procedure, const rt::Error& error, const QString* fileName, const QString& data)
{
    // The first line names the failing procedure as Utilities.modMain.<procedure> with the version
    // text, and the second gives the error number and description.
    QStringList lines{kLibraryName + QStringLiteral(".modMain.") + procedure + u' ' + msServerVersionStr,
                      QString::number(error.Number) + QStringLiteral(":  ") + error.Description};
    // Only ErrorAppendData passes a file name, so only its box shows the log path it could not
    // write.
    if (fileName) lines << QStringLiteral("FileName = ") + *fileName;
    lines << QStringLiteral("Data = ") + data << QString()
          << QStringLiteral("Please write this information down and contact ") + clsServerInfo::Company + u'.'
          << QStringLiteral("Thank you.");
    rt::MsgBox(lines.join(QStringLiteral("\r\n")), rt::vbOKOnly, kFailureTitle);
}

// Data as text for the log; false (after the box of `procedure`) when it cannot be.
bool reportText(const rt::Variant& data, const QString& procedure, QString& text)
{
    try {
        text = data.toString();
        return true;
    } catch (const rt::Error& e) {
        // Data with no text form lands here: the box shows it through reportValue and nothing is
        // logged.
        showFailureBox(procedure, e, nullptr, rt::reportValue(data));
        return false;
    }
}

struct ClassTable {
    std::vector<com::ClassEntry> classes;
    std::vector<com::InterfaceEntry> interfaces;
};

ClassTable& classTable()
{
    // A function-local static is built on its first call, so a registration from another file's
    // static initialiser finds it ready whatever the order in which files are initialised.
    static ClassTable table;
    return table;
}

} // namespace

void Main()
{
    // Each step below has its own try, so a failed size check still lets the version text be read;
    // a failure is only logged, with both module variables as watches, and nothing is raised.
    const auto report = [](const rt::Error& e) {
        EventErrorHandler(errorReport(e, QStringLiteral("modMain"), QStringLiteral("Main"),
                                      QString::number(ServerVersion),
                                      {{QStringLiteral("msServerErrorFileName"), msServerErrorFileName},
                                       {QStringLiteral("msServerVersionStr"), msServerVersionStr}}));
    };
    try {
        msServerErrorFileName = rt::libraryFolder(&msServerErrorFileName) + u'/' + kLibraryName + QStringLiteral(".txt");
    } catch (const rt::Error& e) {
        report(e);
    }
    try {
        // A length of 5001 is deleted; one of exactly 5000 is kept.
        if (rt::fileExists(msServerErrorFileName) && rt::FileLen(msServerErrorFileName) > ErrorFileSizeLimit)
            rt::Kill(msServerErrorFileName);
    } catch (const rt::Error& e) {
        report(e);
    }
    try {
        com::Ptr<_clsServerInfo> info = com::Ptr<_clsServerInfo>::attach(new clsServerInfo);
        com::check(info->get_ServerVersionStr(&msServerVersionStr));
    } catch (const rt::Error& e) {
        report(e);
    }
}

void ErrorHandler(int32_t ErrNumber, const QString& Source, const QString& Description, const rt::Variant& Data)
{
    if (!Data.isMissing()) {
        QString text;
        if (reportText(Data, QStringLiteral("ErrorHandler"), text)) {
            // A copy is passed because ErrorAppendData may write the name back through its
            // reference, and the module variable stays out of that reach.
            QString file = msServerErrorFileName;
            ErrorAppendData(file, text);
        }
    }
    // Raised even when logging failed; a Source of clsTime becomes Utilities.clsTime.
    throw rt::Error(ErrNumber, kLibraryName + u'.' + Source, Description);
}

void EventErrorHandler(const rt::Variant& Data)
{
    if (Data.isMissing()) return;
    QString text;
    if (reportText(Data, QStringLiteral("EventErrorHandler"), text)) {
        QString file = msServerErrorFileName;
        ErrorAppendData(file, text);
    }
}

void ErrorAppendData(QString& FileName, const QString& Data)
{
    try {
        // The replaced name is written back, so the caller's variable then holds the log path.
        if (FileName.isEmpty()) FileName = msServerErrorFileName;
        rt::appendLogEntry(FileName, Data); // opens, writes and closes: nothing stays open after a failure
    } catch (const rt::Error& e) {
        showFailureBox(QStringLiteral("ErrorAppendData"), e, &FileName, Data);
    }
}

QString ServerErrorFileName() { return msServerErrorFileName; }

// A VersionInt of 125 gives 1.25, shown as "1.25".
QString versionText(int16_t versionInt) { return rt::format(versionInt / 100.0, QStringLiteral("#.00")); }

QString errorReport(const rt::Error& error, const QString& object, const QString& procedure, const QString& version,
                    const rt::Watches& watched)
{
    const rt::Error named(error.Number, rt::sourceIn(error, kLibraryName), error.Description);
    return rt::errorReport(named, QString(), object, procedure, version, watched);
}

void raiseMemberError(const rt::Error& cause, int32_t number, const QString& object, const QString& procedure,
                      const QString& version, const QString& description, const rt::Watches& watched)
{
    // A number of 5 is raised as ComponentErrorBase + 5; the built report goes in as
    // ErrorHandler's Data, so it reaches the log before the raise.
    ErrorHandler(rt::ComponentErrorBase + number, object, description,
                 errorReport(cause, object, procedure, version, watched));
}

bool registerClass(const com::ClassEntry& entry, std::initializer_list<com::InterfaceEntry> interfaces)
{
    ClassTable& table = classTable();
    table.classes.push_back(entry);
    table.interfaces.insert(table.interfaces.end(), interfaces);
    // Always true, so that the call can initialise a namespace-scope constant in a class's file.
    return true;
}

com::Module& utilitiesModule()
{
    // Built once, on the first call, over the two tables that registerClass fills.
    static com::Module module({LIBID_Utilities, QString::fromLatin1(LibraryName), QString::fromLatin1(LibraryVersion),
                               QString::fromLatin1(LibraryHelpString)},
                              classTable().classes, classTable().interfaces, &Main);
    return module;
}

} // namespace Utilities

COM_SERVER(Utilities::utilitiesModule())
