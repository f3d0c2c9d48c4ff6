#pragma once
// A window that uses every control kind, laid out like the game's main
// window, for judging the look (tools/screenshot.sh).
#include "Forms.h"

class DemoForm : public forms::Form {
public:
    DemoForm();

protected:
    void Form_Load() override;

private:
    void tick();

    forms::PictureBox* picBackground;
    forms::ControlArray<forms::SSCommand> cmdBox;
    forms::PictureClip* picClip;
    forms::Shape* shpFlash;
    forms::Label* lblTime;
    forms::Timer* Timer1;
    forms::SSPanel* pnlWordsFound;
    forms::SSPanel* pnlProgress;
    forms::RichTextBox* txtSkeleton;
    forms::ListBox* lstWordsFound;
    forms::ListBox* lstCategory;
    forms::ComboBox* cboBibleVersion;
    forms::HScrollBar* scTime;
    forms::TextBox* txtTime;
    forms::CommonDialog* CommonDialog1;
    int mSecondsLeft = 12;
};
