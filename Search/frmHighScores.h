#pragma once
// The high-score window: the ten best scores of the game name just played
// (the board design, with " - Memorize" for the memorisation game), the name
// entry when the finished game's score enters them, and the deletion of the
// game name's table. It is loaded fresh for every showing and placed below
// the main window's corner:
//
//   frmHighScores highScores;
//   highScores.Show(forms::Form::vbModal);
//
// It reads the engine (gGrid) and the program's one connection (gDatabase).
#include <QString>
#include <cstdint>

#include "Client.h"
#include "ErrorReport.h"
#include "Forms.h"
#include "Recordset.h"
#include "Utilities.h"

class frmHighScores : public forms::Form {
    Q_OBJECT

public:
    frmHighScores();

    int32_t VersionLong() const { return 100; }
    QString VersionStr() const;

    forms::Image* imgExplosion = nullptr;
    forms::ControlArray<forms::Label> lblGame; // 0 the title, 1 its shadow
    forms::Label* Label3 = nullptr;            // column heads
    forms::Label* Label2 = nullptr;
    forms::Label* Label1 = nullptr;
    forms::Label* Label4 = nullptr;
    forms::ControlArray<forms::Label> lblRank;      // 0..9
    forms::ControlArray<forms::Label> lblName;      // 1..10
    forms::ControlArray<forms::Label> lblScore;     // 1..10
    forms::ControlArray<forms::Label> lblStartTime; // 1..10
    forms::Shape* shpHighLight = nullptr;
    forms::ControlArray<forms::Label> lblVerse;   // 0..4
    forms::ControlArray<forms::Shape> shpSquare; // 0..9, innermost first
    forms::SSPanel* pnlHighScore = nullptr;
    forms::Label* Label5 = nullptr;
    forms::TextBox* txtPlayerName = nullptr;
    forms::SSCommand* cmdHighScore = nullptr;
    forms::Line* linTOK = nullptr;
    forms::Line* linROK = nullptr;
    forms::Line* linBOK = nullptr;
    forms::Line* linLOK = nullptr;
    forms::Label* lblcmdOKClick = nullptr;
    forms::Label* lblcmdOKCaption = nullptr;
    forms::Line* linTDelete = nullptr;
    forms::Line* linRDelete = nullptr;
    forms::Line* linBDelete = nullptr;
    forms::Line* linLDelete = nullptr;
    forms::Label* lblcmdDeleteClick = nullptr;
    forms::Label* lblcmdDeleteCaption = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void PrepareHighScore();
    void HighScores(int32_t NewScore);
    void HideSquares(bool Animate);
    // The game name's list, best first, as an updatable set.
    dao::Recordset OpenList() const;
    void ReportError(const rt::Error& error, const QString& procedure, const rt::Watches& watched);

    void cmdHighScore_Click();
    void txtPlayerName_KeyPress(int& KeyAscii);
    void lblcmdOKClick_Click();
    void lblcmdDeleteClick_Click();

    com::Ptr<Utilities::_clsTransparentCommandButton> ccmdOK;
    com::Ptr<Utilities::_clsTransparentCommandButton> ccmdDelete;
    com::Ptr<Utilities::_clsTime> mTime;
    com::Ptr<Utilities::_clsSupport> mSupport;
};
