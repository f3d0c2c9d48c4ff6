#pragma once
// What the grid engine drives of the main window: its controls and the few
// public members and handlers it calls back. frmMain fills these in its
// constructor; the engine is handed the window once (clsGrid::Initialize)
// and drives the controls directly from then on.
#include <cstdint>

#include "Error.h"
#include "Forms.h"

// What the engine sets and presses on the book-selection window:
// frmSelectBooks derives from this beside forms::Form.
class SelectBooksWindow {
public:
    virtual ~SelectBooksWindow() = default;

    // True: WordList no longer matches the selection; the next press of
    // cmdExtract rebuilds it.
    bool ExtractWords = false;
    forms::SSCommand* cmdExtract = nullptr;

    // Rebuilds WordList from the selection now, whether or not it changed.
    void RebuildWordList()
    {
        ExtractWords = true;
        cmdExtract->setValue(true);
    }
};

class MainWindow {
public:
    virtual ~MainWindow() = default;

    // The window itself (caption, mouse pointer, visibility, TextWidth).
    virtual forms::Form& window() = 0;

    // Handlers the engine runs as if the player had acted.
    virtual void cmdBox_Click(int Index) = 0;
    virtual void cmdOK_Click() = 0;
    // Button 2 (right) erases the entry and the player's drawn trace.
    virtual void picBackground_MouseDown(int16_t Button, int16_t Shift, float X, float Y) = 0;

    // The book-selection window of the run (loaded hidden at start, shown
    // modally by clsGrid::SelectBooks). Windows of the program layer are
    // reached through here so that the engine does not depend on them.
    virtual forms::Form& frmSelectBooks() = 0;
    // The same window as the engine drives it; 13 when frmSelectBooks()
    // does not derive from SelectBooksWindow.
    SelectBooksWindow& selectBooksWindow()
    {
        auto* books = dynamic_cast<SelectBooksWindow*>(&frmSelectBooks());
        if (!books) rt::raise(rt::errTypeMismatch);
        return *books;
    }

    // The game clock: its start, in seconds of the day (GameClock.h), and the seconds shown.
    int32_t mlStartTime = 0;
    int32_t mlSecondsPassed = 0;

    // Board area.
    forms::SSPanel* pnlGridPanel = nullptr;
    forms::PictureBox* picBackground = nullptr;
    forms::ControlArray<forms::SSCommand> cmdBox; // 1..100
    forms::SSPanel* pnlReady = nullptr;
    forms::TextBox* txtInstructions = nullptr;
    forms::SSCommand* cmdPlay = nullptr;
    forms::SSCheck* chkStopShowing = nullptr;
    forms::SSPanel* pnlBonusScore = nullptr;
    forms::SSPanel* pnlStatus = nullptr;
    forms::SSPanel* pnlMessage = nullptr;
    forms::SSPanel* pnlProgress = nullptr;

    // Lower area.
    forms::ListBox* lstWordsFound = nullptr;
    forms::SSPanel* pnlSkeleton = nullptr;
    forms::RichTextBox* txtSkeleton = nullptr;
    forms::SSPanel* pnlStopSearch = nullptr;
    forms::SSFrame* SSFrame2 = nullptr;
    forms::TextBox* txtWord = nullptr;
    forms::TextBox* txtWordsFound = nullptr;
    forms::SSPanel* pnlWordsFound = nullptr;
    forms::TextBox* txtWordCount = nullptr;

    // Right side: tabs, clock panel, missed words.
    forms::SSTab* tabMode = nullptr;
    forms::SSPanel* pnlTimer = nullptr;
    forms::PictureBox* picTimer = nullptr; // the clock picture on pnlTimer
    forms::Shape* shpFlash = nullptr;
    forms::Label* lblTime = nullptr;
    forms::Label* lblScore = nullptr;
    forms::Label* lblBonus = nullptr;
    forms::SSPanel* pnlBonus = nullptr;
    forms::SSCommand* cmdExtraTime = nullptr;
    forms::SSCommand* cmdBuyLetter = nullptr;
    forms::SSCommand* cmdUnusedLetters = nullptr;
    forms::SSPanel* pnlWordsNotFound = nullptr;
    forms::ListBox* lstWordsNotFound = nullptr;
    forms::SSCommand* cmdOK = nullptr;

    // Tab page "Play".
    forms::SSPanel* pnlGameName = nullptr;
    forms::ComboBox* cboBibleVersion = nullptr;
    forms::SSCommand* cmdSelectBooks = nullptr;
    forms::SSCommand* cmdVerses = nullptr;
    forms::SSCommand* cmdOptions = nullptr;
    forms::SSCommand* cmdStart = nullptr;
    forms::SSCommand* cmdMemorize = nullptr;

    // Tab page "Edit".
    forms::ComboBox* cboGame = nullptr;
    forms::ComboBox* cboPicture = nullptr;
    forms::SSCommand* cmdClear = nullptr;
    forms::SSCommand* cmdPaint = nullptr;
    forms::SSCommand* cmdInvert = nullptr;
    forms::SSCommand* cmdLoad = nullptr;
    forms::SSCommand* cmdSave = nullptr;

    // Tab page "Help".
    forms::ControlArray<forms::SSCommand> cmdMessage; // 1..2
    forms::SSCommand* cmdHelp = nullptr;
    forms::SSCommand* cmdAbout = nullptr;

    // Bottom row and components.
    forms::SSCommand* cmdStop = nullptr;
    forms::SSCommand* cmdBonus = nullptr;
    forms::SSCommand* cmdExit = nullptr;
    forms::Timer* Timer1 = nullptr;
    forms::Timer* StopWatch = nullptr;
    forms::CommonDialog* CommonDialog1 = nullptr;
    forms::PictureClip* picClip = nullptr;
};
