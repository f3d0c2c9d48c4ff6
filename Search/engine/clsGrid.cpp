// The engine object: construction and release, the error road, box numbers,
// the start-up sequence and the modes that follow the main window's tabs.
#include "clsGrid.h"


#include "MainWindow.h"
#include "Program.h"
#include "Random.h"
#include "Text.h"
#include "modMain.h"

clsGrid::clsGrid()
{
    // The only seeding of the run: every random draw of the games follows it.
    rt::Randomize();
    ChosenCategories = {QString()};
    AllowDuplicates = false;
}

clsGrid::~clsGrid()
{
    // The window is the program's; the engine only lets go of it.
    frmGrid = nullptr;
}

// Every catch in this class goes through here, so each report carries "clsGrid" and VersionStr
// beside the procedure and its watches.
void clsGrid::ReportError(const rt::Error& error, const QString& procedure, const rt::Watches& watched)
{
    ::ReportError(mSupport, error, QStringLiteral("clsGrid"), procedure, VersionStr(), watched);
}

int clsGrid::BarPercent(double part, double whole)
{
    // A zero whole raises instead of dividing; halves go to the even percent: 1 of 8 (12.5) gives
    // 12, 3 of 8 (37.5) gives 38.
    if (whole == 0) rt::raise(rt::errDivisionByZero);
    return int(rt::roundHalfEven(part / whole * 100));
}

Utilities::_clsControlActions* clsGrid::ControlActions()
{
    // Made on the first call and kept in mControlActions, so every later call returns the same
    // object.
    if (!mControlActions) mControlActions = com::CreateObject<Utilities::_clsControlActions>(Utilities::CLSID_clsControlActions);
    return mControlActions.get();
}

QString clsGrid::VersionStr() const
{
    return rt::format(VersionInt() / 100.0, QStringLiteral("#.00"));
}

QString& clsGrid::MessageCell(int Index, int cell)
{
    // Row 0 and column 0 of LoadGridMessage are never reached: indices run 1..15 and 1..20.
    if (Index < 1 || Index > 15 || cell < 1 || cell > 20) rt::raise(rt::errSubscriptOutOfRange);
    return LoadGridMessage[std::size_t(Index)][std::size_t(cell)];
}

int16_t clsGrid::GridIndex(int16_t x, int16_t y) const
{
    // Row-major and 1-based: x 3, y 2 gives (2 - 1) * 10 + 3 = 13; the checked 16-bit steps raise
    // on overflow.
    return rt::add16(rt::mul16(rt::sub16(y, 1), 10), x);
}

void clsGrid::GridCoord(int16_t Index, int16_t& x, int16_t& y) const
{
    // Inverse of GridIndex: a multiple of 10 is column 10, so 20 gives x 10, y (20 - 10) / 10 + 1
    // = 2.
    x = int16_t(Index % 10);
    if (x == 0) x = 10;
    y = rt::add16(int16_t(rt::sub16(Index, x) / 10), 1);
}

bool clsGrid::Initialize(MainWindow& ThisForm)
{
    bool ExitFlag = false;
    bool result = false;
    int16_t x = 0;
    int16_t y = 0;
    try {
        mbTimerOn = false;
        mbWordTrace = false;
        PreviousGameSelected = 0;
        ChosenCategories = {QString()};
        ScriptureWords = {QString()};
        ScriptureWordsPunct = {QString()};
        ScriptureWordsOriginalOrder = {QString()};
        ScriptureWordsPrinted = {false};
        frmGrid = &ThisForm;
        CustomGridsPath = rt::programFolder() + QStringLiteral("\\Custom Grids\\");
        // A cancelled file dialog then ends Load and SaveDelete quietly.
        frmGrid->CommonDialog1->setCancelError(true);
        OptionDefaultsLoad();
        setHighScorePlayer(QString());
        for (x = 0; x <= 11; ++x)
            for (y = 0; y <= 11; ++y) Letters(x, y) = QStringLiteral(" ");
        InitLoadGridMessages();
        InitBibleVersions();
        InitGridProperties();
        // The first reference loads the book-selection window, hidden.
        frmGrid->frmSelectBooks().Load();
        frmGrid->selectBooksWindow().RebuildWordList();
        Mirror(rt::Variant::missing(), rt::Variant::missing(), gdVisible());
        ShowLoadGridMessage(1, 1, true, 2, 2);
        LoadListBoxes();
        // For a tab outside 0..2 TabChange leaves the mode alone, so it stays edit; play is set
        // again after the switch to tab 0.
        mGameMode = gdEdit();
        TabChange();
        frmGrid->tabMode->setTab(0);
        mGameMode = gdPlay();
        Mirror();
        // Reached only when every step finished; any raised error goes to the report and
        // Initialize returns false.
        result = true;
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("Initialize"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("ExitFlag"), ExitFlag}});
    }
    ExitFlag = true;
    return result;
}

void clsGrid::TabChange()
{
    switch (frmGrid->tabMode->Tab()) {
    case 0:
        mGameMode = gdPlay();
        Mirror(rt::Variant::missing(), rt::Variant::missing(), int16_t(11));
        // A ListIndex below 0 means no game is chosen, and the game-name panel keeps its caption.
        if (frmGrid->cboGame->ListIndex() >= 0) frmGrid->pnlGameName->setCaption(frmGrid->cboGame->Text());
        break;
    case 1:
        mGameMode = gdEdit();
        Mirror(rt::Variant::missing(), rt::Variant::missing(), gdSearch());
        break;
    case 2: mGameMode = 2; break;
    default: break;
    }
}

void clsGrid::SelectBooks()
{
    bool ExitFlag = false;
    try {
        // Modal: returns once the window closes; an error is reported, not passed on.
        frmGrid->frmSelectBooks().Show(forms::Form::vbModal);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("SelectBooks"), {{QStringLiteral("ExitFlag"), ExitFlag}});
    }
    ExitFlag = true;
}
