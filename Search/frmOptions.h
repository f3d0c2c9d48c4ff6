#pragma once
// The options window: the time limit, the eight search directions, the
// memorisation options and the measured computer speed, all kept by the
// engine (gGrid). It holds no values of its own: it shows the engine's when
// it loads and writes them back on OK or on saving the defaults; only the
// direction buttons change the engine at once. The main window makes a
// fresh one for every showing:
//
//   frmOptions options;
//   options.Show(forms::Form::vbModal);
#include <QString>
#include <cstdint>

#include "Client.h"
#include "Error.h"
#include "Forms.h"
#include "Utilities.h"

// Tells the player that the game defaults were not stored, and why (the
// settings file that cannot be written); the options stay in use.
void DefaultsNotSaved(const rt::Error& error);

class frmOptions : public forms::Form {
    Q_OBJECT

public:
    frmOptions();

    int32_t VersionLong() const { return 100; }
    QString VersionStr() const;

    forms::SSFrame* SSFrame1 = nullptr;
    forms::HScrollBar* scTime = nullptr;
    forms::TextBox* txtTime = nullptr;
    forms::SSFrame* SSFrame2 = nullptr;
    forms::ControlArray<forms::SSCommand> cmdBox; // 1..8, the directions
    forms::SSFrame* SSFrame5 = nullptr;
    forms::SSCheck* chkShowVerse = nullptr;
    forms::ControlArray<forms::SSOption> optSequence; // 1 sequential, 2 random
    forms::Label* Label1 = nullptr;
    forms::HScrollBar* hscReduction = nullptr;
    forms::TextBox* txtReduction = nullptr;
    forms::Label* Label2 = nullptr;
    forms::TextBox* txtComputerSpeed = nullptr;
    forms::PictureClip* ArrowsClip = nullptr;
    forms::SSCommand* cmdSaveDefaults = nullptr;
    forms::SSCommand* cmdRestoreDefaults = nullptr;
    forms::SSCommand* cmdHelp = nullptr;
    forms::SSCommand* cmdExit = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void OptionsDisplay();
    void OptionsApply();
    void ShowTime();

    void cmdBox_Click(int Index);
    void cmdExit_Click();
    void cmdSaveDefaults_Click();
    void cmdRestoreDefaults_Click();

    com::Ptr<Utilities::_clsSupport> mSupport;
};
