// The word-search build: the window set-up, the random board and the search
// of the board for every word of the vocabulary, each found word recorded
// once with the first path that spells it; and the estimate of a search's
// work that the difficulty is derived from.
#include <QDateTime>

#include "Events.h"
#include "GameClock.h"
#include "MainWindow.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

const int32_t kDuplicateKey = 3022;
// 100 times the cap still fits a signed 32-bit number (the verse placement's budget).
constexpr int32_t kTreeSizeCap = 21474836;

} // namespace

Utilities::_clsMultiTask* clsGrid::MultiTaskObject()
{
    if (!mMultiTask) mMultiTask = com::CreateObject<Utilities::_clsMultiTask>(Utilities::CLSID_clsMultiTask);
    return mMultiTask.get();
}

void clsGrid::SearchStart()
{
    // A start while a game is played is refused, and one during a build only
    // asks that build to stop: a second build would reuse its tables. The
    // running build goes on as the game it was.
    if (mbTimerOn) return;
    const int16_t building = mGameSelected;
    mGameSelected = gdSearch();
    if (!PrepareGameDisplay()) {
        mGameSelected = building;
        return;
    }
    AllowDuplicates = false;
    FindWords();
    if (mWordTraces.Count() == 0) {
        NoWordsFound = true;
    } else {
        const int16_t n = mWordTraces.Count();
        ScriptureWordsPrinted = QList<bool>(n + 1, false);
        ScriptureWordsOriginalOrder = QStringList(n + 1);
        for (int16_t i = 1; i <= n; ++i) ScriptureWordsOriginalOrder[i] = mWordTraces.Item(i)->Word();
        NoWordsFound = false;
    }
    GameStart();
}

bool clsGrid::PrepareGameDisplay()
{
    int16_t x = 0;
    int16_t y = 0;
    // Each statement is its own step: a failure is reported and the next runs.
    auto step = [&](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(e, QStringLiteral("PrepareGameDisplay"), {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}});
        }
    };
    bool started = false;
    step([&] { com::check(MultiTaskObject()->StartMultiTasking(int16_t(1), &started)); });
    // A build is running already and has just been asked to stop.
    if (!started) return false;
    MainWindow& w = *frmGrid;
    const bool search = mGameSelected == gdSearch();
    step([&] { RandomLetter(true); });
    for (x = 1; x <= 10; ++x)
        for (y = 1; y <= 10; ++y)
            step([&] {
                BoxUsage(x, y) = 0;
                if (search) Letters(x, y) = BoxVisible(x, y) ? RandomLetter(false) : QStringLiteral(" ");
            });
    step([&] { w.cmdExit->setEnabled(false); });
    if (search) {
        step([&] { w.pnlSkeleton->setVisible(false); });
        step([&] { w.pnlStopSearch->setCaption(QStringLiteral("Click Here to Stop Word Search")); });
        step([&] { gBonus->SearchBonusCost(); });
    } else {
        step([&] { w.pnlSkeleton->setCaption(QStringLiteral("Blue text means the word could not be put in the game grid.")); });
        step([&] { w.pnlSkeleton->setForeColor(forms::RGB(0, 0, 192)); });
        step([&] { w.pnlStopSearch->setCaption(QStringLiteral("Click Here to Stop Memorization   Build")); });
        step([&] { w.txtSkeleton->setText(QString()); });
        step([&] { w.pnlSkeleton->setVisible(true); });
        step([&] { gBonus->MemorizeBonusCost(); });
    }
    step([&] { w.pnlStopSearch->setVisible(true); });
    step([&] { w.txtWordsFound->setText(QStringLiteral("0")); });
    step([&] { gBonus->setPoints(0); });
    step([&] { w.lblScore->setCaption(QStringLiteral("0")); });
    step([&] { w.pnlWordsFound->setFloodPercent(0); });
    step([&] { w.lblTime->setCaption(GameClock::Text(TimeLimit())); });
    step([&] { w.lstWordsFound->Clear(); });
    step([&] { w.txtWord->setText(QString()); });
    step([&] { w.pnlTimer->setVisible(true); });
    step([&] { w.txtWordsFound->SetFocus(); });
    step([&] { rt::DoEvents(); });
    step([&] { DissolveLoadGridMessage(2, search ? int16_t(2) : int16_t(3)); });
    step([&] { com::check(gTime->TimeToSeconds(QDateTime::currentDateTime(), &LastLoadGridMessageTime)); });
    if (search) {
        step([&] { rt::DoEvents(); });
        // A memorisation build overwrote the word list: rebuild it from the books.
        if (PreviousGameSelected == 11)
            step([&] {
                w.selectBooksWindow().ExtractWords = true;
                w.selectBooksWindow().cmdExtract->setValue(true);
            });
    }
    PreviousGameSelected = mGameSelected;
    return true;
}

void clsGrid::FindWords(const rt::Variant& StepValue)
{
    bool ExitFlag = false;
    bool wordsFoundOpened = false;
    bool wordListOpened = false;
    const auto watched = [&] { return rt::Watches{{QStringLiteral("ExitFlag"), ExitFlag}}; };
    try {
        const int16_t s = StepValue.isMissing() ? int16_t(1) : StepValue.toInt16();
        if (mGameSelected == gdSearch() || (mGameSelected == 11 && !AllowDuplicates)) {
            gDatabase.Execute(QStringLiteral("DELETE * FROM WordsFound"), dao::dbDenyWrite);
            mtbWordsFound = gDatabase.OpenRecordset(QStringLiteral("WordsFound"), dao::dbOpenTable);
            wordsFoundOpened = true;
            mtbWordsFound.setIndex(QStringLiteral("PrimaryKey"));
        } else if (mGameSelected == 11) {
            gDatabase.Execute(QStringLiteral("DELETE * FROM WordsFoundDuplicates"), dao::dbDenyWrite);
            mtbWordsFound = gDatabase.OpenRecordset(QStringLiteral("WordsFoundDuplicates"), dao::dbOpenTable);
            wordsFoundOpened = true;
            mtbWordsFound.setIndex(QStringLiteral("Duplicates"));
        } else {
            rt::raise(1);
        }
        mtbWordList = gDatabase.OpenRecordset(QStringLiteral("WordList"), dao::dbOpenTable);
        wordListOpened = true;
        mtbWordList.setIndex(QStringLiteral("Duplicates"));
        mWordTrace.Reset();
        mWordTrace.setHighlight(false);
        mWordTraces.RemoveAll();
        frmGrid->pnlStatus->setFloodPercent(0);
        frmGrid->pnlStatus->setVisible(true);
        frmGrid->txtWordCount->setText(QStringLiteral("0"));
        bool going = true;
        for (int16_t x = 1; x <= 10 && going; x = int16_t(x + s))
            for (int16_t y = 1; y <= 10; y = int16_t(y + s)) {
                frmGrid->pnlStatus->setFloodPercent((x - 1) * 10 + y);
                Find(x, y);
                bool running = false;
                com::check(MultiTaskObject()->MultiTask(int16_t(1), &running));
                if (!running) {
                    going = false;
                    break;
                }
            }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("FindWords"), watched());
    }
    ExitFlag = true;
    auto exitStep = [&](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(e, QStringLiteral("FindWords"), watched());
        }
    };
    if (wordListOpened) exitStep([&] { mtbWordList.Close(); });
    if (wordsFoundOpened) exitStep([&] { mtbWordsFound.Close(); });
    if (mGameSelected == gdSearch()) exitStep([&] { frmGrid->pnlStatus->setVisible(false); });
}

void clsGrid::Find(int16_t x, int16_t y)
{
    int16_t i = 0;
    QString StoreLetter;
    bool SkipTrimWord = false;
    bool ExitFlag = false;
    const auto report = [&](const rt::Error& e) {
        ReportError(e, QStringLiteral("Find"),
                    {{QStringLiteral("i"), i}, {QStringLiteral("StoreLetter"), StoreLetter},
                     {QStringLiteral("Word"), mFindWord}, {QStringLiteral("ContinueSearch"), mContinueSearch},
                     {QStringLiteral("SkipTrimWord"), SkipTrimWord}, {QStringLiteral("Increment"), int16_t(0)},
                     {QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("ExitFlag"), ExitFlag}});
    };
    // Holds the board letter aside while the box lies on the path.
    bool letterKept = false;
    try {
        if (!mContinueSearch) {
            // No letter ends the path: a box out of the design, one on the path
            // already, or one whose letter draw came up empty.
            const QString& letter = Letters(x, y);
            if (letter.isEmpty() || letter == QStringLiteral(" ")) return;
            mFindWord += letter;
            mWordTrace.AddCharacter(letter, x, y);
        }
        const bool matched = mtbWordList.Seek(u"=", mFindWord);
        bool completed = false;
        if (matched && !mContinueSearch) {
            bool stored = true;
            try {
                mtbWordsFound.AddNew();
                mtbWordsFound.Fields("Word") = mtbWordList.Fields("Word").Value();
                mtbWordsFound.Update();
            } catch (const rt::Error& e) {
                if (e.Number != kDuplicateKey) throw;
                // Found before along another path: the first path stands.
                mtbWordsFound.CancelUpdate();
                stored = false;
            }
            if (stored) {
                if (mGameSelected == gdSearch()) {
                    frmGrid->txtWordCount->setText(
                        QString::number(frmGrid->txtWordCount->Text().toLongLong() + 1));
                    for (i = 1; i <= mWordTrace.Index(); ++i) {
                        int16_t& usage = BoxUsage(mWordTrace.HistogramX(i), mWordTrace.HistogramY(i));
                        usage = rt::add16(usage, 1);
                    }
                }
                mWordTraces.Add(mWordTrace, AllowDuplicates);
            }
            // Longer words that begin with this one go on from the same box.
            mContinueSearch = true;
            Find(x, y);
            SkipTrimWord = true;
            completed = true;
        }
        if (!completed) {
            mContinueSearch = false;
            if (mtbWordList.Seek(u">=", mFindWord) &&
                mtbWordList.Fields("Word").Value().toString().toUpper().startsWith(mFindWord.toUpper())) {
                StoreLetter = Letters(x, y);
                Letters(x, y) = QStringLiteral(" ");
                letterKept = true;
                static constexpr int dx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
                static constexpr int dy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
                for (int n = 1; n <= 8; ++n)
                    if (SearchDirections[std::size_t(n)]) Find(int16_t(x + dx[n]), int16_t(y + dy[n]));
                Letters(x, y) = StoreLetter;
                letterKept = false;
            }
        }
    } catch (const rt::Error& e) {
        report(e);
        // The box must not stay blanked after a failure below it.
        if (letterKept) Letters(x, y) = StoreLetter;
    }
    ExitFlag = true;
    try {
        if (!mFindWord.isEmpty() && !SkipTrimWord) {
            mFindWord.chop(1);
            mWordTrace.SubLastLetter();
        }
    } catch (const rt::Error& e) {
        report(e);
    }
}

int32_t clsGrid::SearchTreeSize(int16_t length, bool StartFlag, bool FourDirections) const
{
    int32_t b = 4;
    if (!FourDirections) {
        b = 0;
        for (int n = 1; n <= 8; ++n)
            if (SearchDirections[std::size_t(n)]) ++b;
    }
    int64_t c = StartFlag ? b + 2 : 1;
    for (int i = 1; i <= length - 1; ++i) {
        if (c >= kTreeSizeCap) break;
        c = c * b + 1;
    }
    return int32_t(std::min<int64_t>(c, kTreeSizeCap));
}
