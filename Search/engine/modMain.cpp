/*
 * Defines the program-wide state declared in the header and the error road shared by the classes.
 * The bonus account is built by makeBonus, whose links reach the grid engine only when they are
 * called, so making gBonus does not make gGrid.
 */
#include "modMain.h"

#include "MainWindow.h"
#include "Text.h"
#include "clsGrid.h"

dao::Database gDatabase;
bool gDatabaseOpen = false;
SingleInstance<clsGrid> gGrid;
LibraryInstance<Utilities::_clsTime> gTime;

namespace {

std::unique_ptr<clsBonus> makeBonus()
{
    clsBonus::Links links;
    links.WordTraces = []() -> clsWordTraces& { return gGrid->mWordTraces; };
    links.WordTrace = []() -> clsWordTrace& { return gGrid->mWordTrace; };
    links.setWordTrace = [](bool OnOff) { gGrid->setWordTrace(OnOff); };
    links.RandomWord = [] { return gGrid->RandomWord(); };
    links.picBackground_MouseDown = [](int16_t Button, int16_t Shift, float X, float Y) {
        // Raises instead of passing on the mouse event when the grid has no window yet.
        if (!gGrid->frmGrid) rt::raise(rt::errObjectNotSet);
        gGrid->frmGrid->picBackground_MouseDown(Button, Shift, X, Y);
    };
    return std::make_unique<clsBonus>(std::move(links));
}

} // namespace

SingleInstance<clsBonus> gBonus(makeBonus);
QString gErrorLogFile;

int32_t ProgramVersionLong()
{
    return 100008;
}

QString ProgramVersionStr()
{
    // 100008 / 100000.0 gives 1.00008 before formatting.
    return rt::format(ProgramVersionLong() / 100000.0, QStringLiteral("#.00.000"));
}

void ReportError(com::Ptr<Utilities::_clsSupport>& support, const rt::Error& error, const QString& object,
                 const QString& procedure, const QString& version, const rt::Watches& watched)
{
    // The holder is passed by reference, so a support object made here stays with the caller for
    // its later reports.
    if (!support) support = com::CreateObject<Utilities::_clsSupport>(Utilities::CLSID_clsSupport);
    QString report = rt::errorReport(error, QStringLiteral("Wordglen"), object, procedure, version, watched);
    QString logFile = gErrorLogFile;
    com::check(support->ErrorHandler(&logFile, &report));
}
