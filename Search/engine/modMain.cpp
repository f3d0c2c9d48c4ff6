#include "modMain.h"

#include "Text.h"
#include "clsGrid.h"

dao::Database gDatabase;
bool gDatabaseOpen = false;
SingleInstance<clsGrid> gGrid;
LibraryInstance<Utilities::_clsTime> gTime;
QString gErrorLogFile;

int32_t ProgramVersionLong()
{
    return 100008;
}

QString ProgramVersionStr()
{
    return rt::format(ProgramVersionLong() / 100000.0, QStringLiteral("#.00.000"));
}

void ReportError(com::Ptr<Utilities::_clsSupport>& support, const rt::Error& error, const QString& object,
                 const QString& procedure, const QString& version, const rt::Watches& watched)
{
    if (!support) support = com::CreateObject<Utilities::_clsSupport>(Utilities::CLSID_clsSupport);
    QString report = rt::errorReport(error, QStringLiteral("Wordglen"), object, procedure, version, watched);
    QString logFile = gErrorLogFile;
    com::check(support->ErrorHandler(&logFile, &report));
}
