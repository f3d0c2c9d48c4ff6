#pragma once
// The book-selection window: which of the 66 books supply the vocabulary of
// the word search, and the rebuild of WordList from them. It stays loaded,
// hidden, for the whole run, so the choice lives as long as the program.
#include <QString>
#include <cstdint>

#include "Client.h"
#include "Forms.h"
#include "MainWindow.h"
#include "Utilities.h"

class frmSelectBooks : public forms::Form, public SelectBooksWindow {
    Q_OBJECT

public:
    frmSelectBooks();

    int32_t VersionLong() const { return 100; }
    QString VersionStr() const;

    forms::ControlArray<forms::SSCheck> chkBook; // 1..66
    forms::SSCommand* cmdSelectOld = nullptr;
    forms::SSCommand* cmdDeselectOld = nullptr;
    forms::SSCommand* cmdSelectNew = nullptr;
    forms::SSCommand* cmdDeselectNew = nullptr;
    forms::TextBox* txtWordCount = nullptr;
    forms::SSCommand* cmdExit = nullptr;
    forms::SSCommand* cmdHelp = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void DisplayInit();
    void SetBookChecks(int16_t First, int16_t Last, bool Value);

    void cmdExtract_Click();
    void cmdExit_Click();

    com::Ptr<Utilities::_clsSupport> mSupport;
};
