#pragma once
// The main window: the board of letter boxes, the word entry, the lists of
// found and missed words, the clock panel and the tabs Play, Edit and Help.
// It is the program's start-up object: its load runs every start-up step,
// and its Exit button is the only way the program shuts down.
#include <QString>
#include <cstdint>
#include <functional>

#include "Client.h"
#include "Forms.h"
#include "MainWindow.h"
#include "Utilities.h"

class frmSelectBooks;

class frmMain : public forms::Form, public MainWindow {
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    int32_t VersionLong() const { return 100; }
    QString VersionStr() const;

    // MainWindow
    forms::Form& window() override { return *this; }
    void cmdBox_Click(int Index) override;
    void cmdOK_Click() override;
    void picBackground_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    // The first reference loads the window, hidden.
    forms::Form& frmSelectBooks() override;

    // The shut-down of the whole program.
    void cmdExit_Click();

    // True once the program was ended outright: by a second instance, a
    // start that failed, or an exit after such an error.
    bool Ended() const { return mEnded; }

signals:
    // The program ends at once: main leaves its event loop (or never enters it).
    void ProgramEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    void createBoardArea();
    void createLowerArea();
    void createClockPanel();
    void createMissedWordsPanel();
    void createPlayPage(QWidget* page);
    void createEditPage(QWidget* page);
    void createHelpPage(QWidget* page);
    void createBottomRow();
    void connectHandlers();
    // A board is being built (Exit is disabled) or a game is ready or
    // played (its STOP button shows): the game options are refused then.
    bool GameUnderWay() const;
    // The designer's actions wait while a game is under way or a missed
    // word is replayed (the entry is enabled): the board keeps its design
    // and its picture.
    bool DesignerRefused() const;
    // A pick refused in a designer list: the list goes back to `entry`.
    static void RestoreEntry(forms::ComboBox* list, const QString& entry);

    // The start-up's state, named in its error reports.
    struct LoadState {
        bool BeforeOpen = false;
        QString Original; // the database file
        QString Backup;   // the compaction's backup
        int OpenError = 0; // the number of the last open's error
    };
    // Runs one step of the load. Until the database is open an error only
    // marks the load as failed and the load goes on; otherwise it is
    // reported and the load takes the exit path (false).
    bool LoadStep(const LoadState& load, const std::function<void()>& action);
    // Opens the database as a step of the load.
    bool LoadOpen(LoadState& load);
    // After a failed open: true, once the player is told, when another
    // process holds the file or has it open.
    bool DatabaseInUse(const LoadState& load);
    // The restore question and the open's second and third attempts; false
    // when the program ends: the database is in use after all (said), or the
    // last attempt failed too (reported).
    bool DatabaseRestoreDialogue(LoadState& load);
    // Tells the player where the damaged database was kept, which ends the restore.
    static void DatabaseKept(const LoadState& load, const QString& kept);
    void DatabaseIndexCreate(const QString& DatabasePath);
    void End();

    // Event handlers.
    void cboBibleVersion_Click();
    void cboGame_Click();
    void cboPicture_Click();
    void cmdAbout_Click();
    void cmdBox_MouseDown(int Button);
    void cmdHelp_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    // Clear, Paint and Invert: the design becomes "Custom", then every box takes the command.
    void ModifyAllSquares(int16_t Command);
    void cmdMessage_Click(int Index);
    void cmdOptions_Click();
    void cmdPlay_Click();
    void cmdSelectBooks_Click();
    void cmdVerses_Click();
    // A missed word after the game: its whole path on the board, free.
    void lstWordsNotFound_Click();
    // The entry loses its last letter (or the drawn trace its last box).
    void picBackground_Click();
    void StopWatch_Timer();
    // The game clock: once per whole second the remaining time, the flash of
    // the last ten seconds, the message bar and bonus panel, the stop at zero.
    void Timer1_Timer();
    void tabMode_Click();
    void txtSkeleton_Click();
    void txtWord_KeyDown(int& KeyCode);

    // Set by every error trapped during the load and by the second-instance
    // test; an exit with it set ends the program outright.
    bool AFormLoadErrorHasOccured = false;
    // The normal text colour of the game-option buttons, which the engine
    // paints red when a game cannot start.
    int ButtonForeColor = 0;
    bool mEnded = false;
    // The entries of the design and picture lists as their handlers last took them.
    QString mDesignEntry;
    QString mPictureEntry;
    // The translation as its handler last took it; empty until the engine's first pick.
    QString mBibleEntry;

    com::Ptr<Utilities::_clsSupport> mSupport;
    com::Ptr<Utilities::_clsControlActions> mControlActions;
    forms::FormInstance<::frmSelectBooks> mSelectBooks;
};
