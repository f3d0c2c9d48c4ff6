#pragma once
// The verse editor: on its first tab the player checks the verse categories
// of the memorisation game, on its second browses, edits, adds and deletes
// the verses of the collection (table Verses). The handlers only route the
// events to the window's clsVerses. Shown modally by the main window and
// loaded fresh for every showing:
//
//   frmVerses verses;
//   verses.Show(forms::Form::vbModal);
//
// The checked categories reach the engine (gGrid) when the window closes.
#include <QString>
#include <cstdint>
#include <memory>

#include "Forms.h"

class clsVerses;

class frmVerses : public forms::Form {
    Q_OBJECT

public:
    frmVerses();
    ~frmVerses() override;

    int32_t VersionLong() const { return 101; }
    QString VersionStr() const;

    forms::SSTab* SSTab1 = nullptr;
    // The category tab.
    forms::SSPanel* SSPanel4 = nullptr;
    forms::ListBox* lstCategory = nullptr;
    forms::Label* Label1 = nullptr;
    // The editing tab.
    forms::Label* lblWarning = nullptr;
    forms::SSCommand* cmdAdd = nullptr;
    forms::SSCommand* cmdDelete = nullptr;
    forms::SSPanel* SSPanel1 = nullptr;
    forms::TextBox* txtCategory = nullptr;
    forms::ComboBox* cboCategory = nullptr;
    forms::SSPanel* SSPanel2 = nullptr;
    forms::TextBox* txtVerse = nullptr;
    forms::SSPanel* SSPanel3 = nullptr;
    forms::TextBox* txtText = nullptr;
    forms::SSPanel* SSPanel5 = nullptr;
    forms::ControlArray<forms::SSCommand> cmdNav; // 0 first, 1 previous, 2 next, 3 last
    // Beneath the tabs.
    forms::SSCommand* cmdHelp = nullptr;
    forms::SSCommand* cmdExit = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The window's one clsVerses, made on first use.
    clsVerses& verses();

    void cmdExit_Click();
    void cmdNav_Click(int Index);
    void SSTab1_Click(int PreviousTab);
    void txtText_Change();
    // Enter moves on to the next control and types nothing.
    void enterMovesTo(forms::TextBox* box, forms::Control* next);

    std::unique_ptr<clsVerses> cVerses;
};
