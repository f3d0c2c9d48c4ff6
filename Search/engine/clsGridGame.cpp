// Game start and stop: opening play after a build (the clock, the tables of
// play) and ending it with the missed words listed.
#include "Events.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "clsGrid.h"
#include "modMain.h"

// Runs once a build has ended and either opens play or leaves the board as it is. When the task
// query reports running and words were found, it empties the user's found-words table and opens
// the tables that play writes to. It then sets the bonus and either presses Play or shows the
// ready panel. mbTimerOn keeps this from happening twice before GameStop clears it. The closing
// steps run in every case.
void clsGrid::GameStart()
{
    MainWindow& w = *frmGrid;
    // Every statement runs even when an earlier one fails; nothing is reported.
    const auto step = [](auto&& action) { rt::resumeNext(action); };
    const bool search = mGameSelected == gdSearch();
    bool running = false;
    // If the query fails, running can stay false, so the game does not open and the timer panel is
    // hidden.
    step([&] { com::check(MultiTaskObject()->MultiTask(int16_t(1), &running)); });
    if (!running || NoWordsFound) {
        step([&] { w.pnlTimer->setVisible(false); });
    } else if (!mbTimerOn) {
        mbTimerOn = true;
        step([&] { gDatabase.Execute(QStringLiteral("DELETE * FROM UserWordsFound"), dao::dbDenyWrite); });
        step([&] { mtbUserWordsFound = gDatabase.OpenRecordset(QStringLiteral("UserWordsFound"), dao::dbOpenTable); });
        step([&] { mtbUserWordsFound.setIndex(QStringLiteral("Duplicates")); });
        // A search game reads the WordsFound table as it stands and starts with no bonus. The
        // verse game rebuilds WordsFoundDuplicates from the verse words and starts with a bonus of
        // 10.
        if (search) {
            step([&] { mtbWordsFound = gDatabase.OpenRecordset(QStringLiteral("WordsFound"), dao::dbOpenTable); });
            step([&] { mtbWordsFound.setIndex(QStringLiteral("PrimaryKey")); });
            step([&] { setBonusScore(0); });
            step([&] { w.pnlBonusScore->setVisible(false); });
        } else {
            step([&] { gDatabase.Execute(QStringLiteral("DELETE * FROM WordsFoundDuplicates"), dao::dbDenyWrite); });
            step([&] {
                mtbWordsFound = gDatabase.OpenRecordset(QStringLiteral("WordsFoundDuplicates"), dao::dbOpenTable);
            });
            step([&] { mtbWordsFound.setIndex(QStringLiteral("Duplicates")); });
            step([&] { mWordTraces.RemoveAll(); });
            // Every verse word is a word of the game, placed or left out of the board.
            for (int16_t i = 1; i <= VerseTraces.Count(); ++i) {
                step([&] { mWordTraces.Add(*VerseTraces.Item(i), true); });
                step([&] {
                    mtbWordsFound.AddNew();
                    mtbWordsFound.Fields("Word") = VerseTraces.Item(i)->Word();
                    mtbWordsFound.Update();
                });
            }
            step([&] { w.txtWordCount->setText(QString::number(VerseTraces.Count())); });
            // The build's dark-blue explanation gives way to the verse's name in black.
            step([&] { w.pnlSkeleton->setCaption(ShowVerse() ? CurrentVerseName : QStringLiteral("Mystery Verse")); });
            step([&] { w.pnlSkeleton->setForeColor(forms::RGB(0, 0, 0)); });
            step([&] { setBonusScore(10); });
            step([&] { w.pnlBonusScore->setVisible(true); });
        }
        step([&] { gBonus->WordTraceOn(); });
        step([&] { gBonus->setBuyWord(QString()); });
        step([&] { Mirror(); });
        step([&] { w.cmdStop->setVisible(true); });
        w.mlSecondsPassed = 0;
        // A word counts only while the clock runs: Play opens the entry
        // with the clock, pressed here when the instructions are not shown.
        if (w.chkStopShowing->Value()) {
            step([&] { w.cmdPlay->setValue(true); });
        } else {
            step([&] { w.pnlReady->setVisible(true); });
            step([&] { w.pnlReady->Refresh(); });
            step([&] { w.cmdPlay->SetFocus(); });
        }
    }
    // These run whether or not play opened: the Exit button is enabled again, the stop panel is
    // hidden and task 1 is ended.
    step([&] { w.cmdExit->setEnabled(true); });
    step([&] { w.pnlStopSearch->setBevelOuter(2); });
    step([&] { w.pnlStopSearch->setVisible(false); });
    step([&] { com::check(MultiTaskObject()->EndMultiTasking(int16_t(1))); });
    if (NoWordsFound)
        step([&] { Mirror(); });
    // Words found but not stored were reported as that: no reason below applies.
    if (NoWordsFound && !(search && mSearch.notStored)) {
        QString reason;
        // The button that chooses where this game's words come from: the books for a search, the
        // verse categories otherwise. It gets the focus and red text.
        forms::SSCommand* button = search ? w.cmdSelectBooks : w.cmdVerses;
        reason = search ? QStringLiteral("    1.  No Bible books have been selected.")
                        : QStringLiteral("    1.  No Scripture categories have been selected.");
        step([&] { button->SetFocus(); });
        step([&] { button->setForeColor(forms::RGB(255, 0, 0)); });
        step([&] { rt::Beep(); });
        const QString text = QStringList{QStringLiteral("There were no valid words found in the game grid."),
                                         QStringLiteral("The following are possible reasons:"), QString(), reason,
                                         QStringLiteral("    2.  The game grid design is too restrictive."),
                                         QStringLiteral("    3.  The search directions are too limiting."),
                                         QStringLiteral("    4.  A fluke of game randomization -- try again."),
                                         QString(),
                                         // Names the button just painted red.
                                         QStringLiteral("The %1 button you may need to click is").arg(button->Caption()),
                                         QStringLiteral("now highlighted.")}
                                 .join(QStringLiteral("\r\n"));
        step([&] { rt::MsgBox(text, rt::vbInformation | rt::vbOKOnly, QStringLiteral("Game Message")); });
    }
    step([&] { w.window().Refresh(); });
}

// Ends play: it stops the clock and the word entry, closes the play tables and lists the missed
// words. It then either congratulates the player and acts as if OK were pressed, or shows the
// missed-words panel.
void clsGrid::GameStop()
{
    // A game that is not running cannot be stopped: at shut-down, say.
    if (!mbTimerOn) return;
    int16_t x = 0;
    MainWindow& w = *frmGrid;
    // Unlike GameStart, each failing step is reported with x and mbTimerOn, and the steps after it
    // still run.
    auto step = [&](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(e, QStringLiteral("GameStop"),
                        {{QStringLiteral("x"), x}, {QStringLiteral("mbTimerOn"), mbTimerOn}});
        }
    };
    // Cleared before any step, so a call made while stopping returns at once.
    mbTimerOn = false;
    step([&] { w.Timer1->setEnabled(false); });
    step([&] { gBonus->setPoints(0); });
    step([&] { MessageOff(); });
    step([&] { w.shpFlash->setDrawMode(11); });
    step([&] { w.txtWord->setEnabled(false); });
    step([&] { w.cmdStop->setVisible(false); });
    step([&] { w.pnlBonusScore->setVisible(false); });
    step([&] { w.pnlReady->setVisible(false); });
    step([&] { w.pnlReady->Refresh(); });
    step([&] { gBonus->WordTraceOff(); });
    step([&] { mtbWordsFound.Close(); });
    step([&] { mtbUserWordsFound.Close(); });
    step([&] { w.lstWordsNotFound->Clear(); });
    if (mGameSelected == gdSearch()) {
        // The missed words are the distinct words of WordsFound that UserWordsFound lacks. The
        // table is emptied first so that no words from an earlier game remain.
        step([&] { gDatabase.Execute(QStringLiteral("DELETE WordsNotFound.* FROM WordsNotFound"), dao::dbDenyWrite); });
        step([&] {
            gDatabase.Execute(QStringLiteral("INSERT INTO WordsNotFound ") +
                              QStringLiteral("SELECT DISTINCT Word FROM WordsFound ") +
                              QStringLiteral("WHERE Word NOT IN ") +
                              QStringLiteral("(SELECT DISTINCT Word FROM UserWordsFound)"));
        });
        step([&] {
            dao::Recordset missed = gDatabase.OpenRecordset(QStringLiteral("WordsNotFound"), dao::dbOpenTable);
            // BOF and EOF together mean an empty recordset, where MoveFirst would fail.
            if (!(missed.BOF() && missed.EOF_())) {
                missed.MoveFirst();
                while (!missed.EOF_()) {
                    w.lstWordsNotFound->AddItem(missed.Fields("Word").Value().toString());
                    missed.MoveNext();
                }
            }
            missed.Close();
        });
    } else {
        // Index 0 is skipped. Each word not flagged as printed counts as missed, and value() gives
        // an empty text where the order list is shorter.
        for (x = 1; x < ScriptureWordsPrinted.size(); ++x)
            if (!ScriptureWordsPrinted[x]) step([&] { w.lstWordsNotFound->AddItem(ScriptureWordsOriginalOrder.value(x)); });
        // The whole verse, the missed words red; its name shown now whatever ShowVerse says.
        step([&] { MemorizeHighlightVerse(); });
        step([&] { w.pnlSkeleton->setCaption(CurrentVerseName); });
    }
    // All words count as found when the two counts read as the same text.
    if (w.txtWordsFound->Text() == w.txtWordCount->Text()) {
        step([&] {
            rt::MsgBox(QStringLiteral("Congratulations!\r\n\r\nYou found all of the words!"),
                       rt::vbExclamation | rt::vbOKOnly, QStringLiteral("W O W !!!"));
        });
        step([&] { w.cmdOK_Click(); });
    } else {
        step([&] { w.pnlTimer->setVisible(false); });
        step([&] { w.pnlWordsNotFound->setVisible(true); });
        step([&] { w.cmdOK->SetFocus(); });
    }
    step([&] { w.window().Refresh(); });
}

void clsGrid::StopSearch()
{
    // During a build this marks the stop request; the build asks at its next yield.
    bool ignored = false;
    // The result flag is not read, and nothing is caught here: a failed check goes to the caller.
    com::check(MultiTaskObject()->StartMultiTasking(int16_t(1), &ignored));
}
