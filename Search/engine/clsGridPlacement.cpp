// Verse placement: each verse word is hidden in the board where it shares
// the most letters with the words placed before it, or along empty boxes.
// The word becomes a small vocabulary of letter-and-"~" patterns, and the
// word-search engine finds every path that matches one; a work budget
// narrows the directions of each search first.
#include <QElapsedTimer>
#include <cmath>

#include "MainWindow.h"
#include "Random.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

// The order in which a search's directions are switched off.
constexpr int kNarrowingOrder[8] = {1, 6, 8, 3, 2, 4, 5, 7}; // UpLeft, DownLeft, DownRight, UpRight, Up, Left, Right, Down

const QString kEmpty = QStringLiteral("~");

// The letters a placement shares with the board: its path's letters that are no "~".
int letterCount(const clsWordTrace& trace)
{
    const QString word = trace.Word();
    return int(word.size() - word.count(kEmpty));
}

} // namespace

void clsGrid::MemorizeLoadWordCombinations(const QString& Word)
{
    int32_t x = 0;
    int16_t y = 0;
    QString ComboWord;
    bool ExitFlag = false;
    dao::Recordset wordList;
    // Up to 4095 rows a word: one transaction spares each its own commit.
    bool inTransaction = false;
    std::optional<rt::Error> failure;
    try {
        gDatabase.BeginTrans();
        inTransaction = true;
        gDatabase.Execute(QStringLiteral("DELETE * FROM WordList"), dao::dbDenyWrite);
        const int n = int(Word.size());
        if (n <= 12) { // at most 4095 patterns
            wordList = gDatabase.OpenRecordset(QStringLiteral("WordList"), dao::dbOpenTable);
            // Bit y of x keeps letter y + 1; the pattern of "~" alone is never added.
            for (x = 1; x <= (1 << n) - 1; ++x) {
                ComboWord.clear();
                for (y = 0; y < n; ++y) ComboWord += (x & (1 << y)) ? Word.mid(y, 1) : kEmpty;
                wordList.AddNew();
                wordList.Fields("Word") = ComboWord;
                wordList.Update();
            }
        }
    } catch (const rt::Error& e) {
        failure = e;
    }
    if (!wordList.isNothing()) rt::resumeNext([&] { wordList.Close(); });
    // Finished before the report shows, which waits for the player: until
    // then the transaction would keep every other copy from writing. The rows
    // written before a failure are kept, as they were when each was its own
    // transaction.
    if (inTransaction) {
        try {
            gDatabase.CommitTrans();
        } catch (const rt::Error& e) {
            // A transaction the engine gave up at a failed write is that failure;
            // otherwise the failure struck at the exit.
            if (!failure) {
                failure = e;
                ExitFlag = true;
            }
            // Given up whole, the table would hold the last word's patterns.
            rt::resumeNext([&] { gDatabase.Rollback(); });
            rt::resumeNext([&] { gDatabase.Execute(QStringLiteral("DELETE * FROM WordList"), dao::dbDenyWrite); });
        }
    }
    if (failure)
        ReportError(*failure, QStringLiteral("MemorizeLoadWordCombinations"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("ComboWord"), ComboWord},
                     {QStringLiteral("Word"), Word}, {QStringLiteral("ExitFlag"), ExitFlag}});
}

void clsGrid::MemorizeDirectionsReduce(const QString& Word, bool AllEmptyFlag)
{
    SearchDirectionsSaved = SearchDirections;
    int32_t E = 0;
    int32_t P = 1;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (Letters(x, y) == kEmpty) ++E;
            if (Letters(x, y) != QStringLiteral(" ")) ++P;
        }
    // A board more than half filled shortens the length the estimate counts.
    const double ratio = double(E) / double(P);
    const int16_t L = ratio >= 0.5 ? rt::narrow16(Word.size())
                                   : rt::narrow16(int64_t(rt::roundHalfEven(ratio / 0.5 * double(Word.size()))));
    int k = 0;
    while (k < 8 && int64_t(E) * SearchTreeSize(L, AllEmptyFlag, false) > MaxBuildEffort)
        SearchDirections[std::size_t(kNarrowingOrder[k++])] = false;
}

void clsGrid::MemorizeDirectionsRestore()
{
    SearchDirections = SearchDirectionsSaved;
}

void clsGrid::MemorizeGridLoad()
{
    // Wide, as the verse's split counts its words.
    int32_t x = 0;
    bool DeleteOK = false;
    bool CloseFlag = false;
    int16_t i = 0;
    int16_t j = 0;
    bool ContinueLoop = false;
    int LetterCount = 0;
    int16_t WordIndex = 0;
    int MaxLetters = 0;
    bool ExitFlag = false;
    // Set while the player's directions are narrowed, so that no way out of
    // the loop leaves them so.
    bool narrowed = false;
    const auto report = [&](const rt::Error& e) {
        ReportError(e, QStringLiteral("MemorizeGridLoad"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("DeleteOK"), DeleteOK},
                     {QStringLiteral("CloseFlag"), CloseFlag}, {QStringLiteral("i"), i}, {QStringLiteral("j"), j},
                     {QStringLiteral("ContinueLoop"), ContinueLoop}, {QStringLiteral("LetterCount"), LetterCount},
                     {QStringLiteral("WordIndex"), WordIndex}, {QStringLiteral("MaxLetters"), MaxLetters},
                     {QStringLiteral("ExitFlag"), ExitFlag}});
    };
    MainWindow& w = *frmGrid;
    const auto search = [&](const QString& W, bool allEmpty) {
        MemorizeDirectionsReduce(W, allEmpty);
        narrowed = true;
        QElapsedTimer timer;
        timer.start();
        FindWords();
        PlacementSearchTime += timer.nsecsElapsed();
        MemorizeDirectionsRestore();
        narrowed = false;
    };
    // The yield of the task control: False once the player confirmed a stop.
    const auto going = [&] {
        bool running = false;
        com::check(MultiTaskObject()->MultiTask(int16_t(1), &running));
        return running;
    };
    PlacementSearchTime = 0;
    try {
        w.pnlProgress->setFloodPercent(0);
        w.pnlProgress->setVisible(true);
        const int32_t n = int32_t(ScriptureWords.size() - 1);
        for (x = 1; x <= n; ++x) {
            const QString W = ScriptureWords.at(x);
            MemorizeLoadWordCombinations(W);
            search(W, false);
            if (!going()) break;
            if (mWordTraces.Count() == 0) {
                // Nothing shares a letter: a path of empty boxes.
                gDatabase.Execute(QStringLiteral("DELETE * FROM WordList"), dao::dbDenyWrite);
                DeleteOK = true;
                gDatabase.Execute(QStringLiteral("INSERT INTO WordList (Word) VALUES (?)"),
                                  {rt::Variant(kEmpty.repeated(W.size()))});
                search(W, true);
                if (!going()) break;
                const int c = mWordTraces.Count();
                WordIndex = c == 0 ? int16_t(0) : int16_t(std::floor(double(c) * rt::Rnd()) + 1);
            } else {
                // Only the placements that share the most letters stay.
                MaxLetters = 0;
                bool firstPass = true;
                bool stopped = false;
                do {
                    ContinueLoop = false;
                    if (firstPass) {
                        for (i = 1; i <= mWordTraces.Count(); ++i) {
                            LetterCount = letterCount(*mWordTraces.Item(i));
                            if (LetterCount > MaxLetters) {
                                MaxLetters = LetterCount;
                                ContinueLoop = true;
                            }
                        }
                        firstPass = false;
                    } else {
                        for (i = mWordTraces.Count(); i >= 1; --i) {
                            LetterCount = letterCount(*mWordTraces.Item(i));
                            if (LetterCount < MaxLetters) {
                                mWordTraces.Remove(i);
                                ContinueLoop = true;
                            }
                        }
                    }
                    stopped = !going();
                } while (ContinueLoop && !stopped);
                if (stopped) break;
                WordIndex = int16_t(std::floor(double(mWordTraces.Count()) * rt::Rnd()) + 1);
            }
            if (WordIndex >= 1) {
                clsWordTrace& T = *mWordTraces.Item(WordIndex);
                // Onto "~" or the same letter only: an earlier word keeps its letters.
                for (j = 1; j <= T.Index(); ++j) {
                    const int16_t bx = T.HistogramX(j);
                    const int16_t by = T.HistogramY(j);
                    Letters(bx, by) = W.mid(j - 1, 1).toUpper();
                    BoxUsage(bx, by) = rt::add16(BoxUsage(bx, by), 1);
                }
                T.setWord(W);
                VerseTraces.Add(T, true);
            } else {
                clsWordTrace outside;
                outside.setWord(W);
                VerseTraces.Add(outside, true);
            }
            MemorizeDisplayVerseWord(W, true);
            w.pnlProgress->setFloodPercent(BarPercent(x, n));
            TimedLoadGridMessage();
        }
    } catch (const rt::Error& e) {
        report(e);
        if (narrowed) MemorizeDirectionsRestore();
    }
    ExitFlag = true;
    // The searches leave the horizontal bar shown in this game.
    for (forms::SSPanel* panel : {w.pnlProgress, w.pnlStatus}) {
        try {
            panel->setVisible(false);
        } catch (const rt::Error& e) {
            report(e);
        }
    }
}
