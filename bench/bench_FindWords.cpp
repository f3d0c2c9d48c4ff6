// Times the search of the word-search build (clsGrid::FindWords) on full
// ten by ten boards of KJV letters against the KJV vocabulary of all 66
// books, all eight directions on, and prints the median time per board.
//
// The program starts as the game does (the real main window and its load)
// on a copy of the built program folder, selects every book through the
// book-selection window, and prepares each board with the build's own
// set-up, so that only the search itself is inside the timer.
//
// Beside it runs a plain in-memory trie solver of the benchmark's own on the
// same boards and vocabulary: both must find the same words, in the same
// order, with the same first paths, and the ratio of their medians, each
// timed once on every board, tells how far the program's search is from
// what a solver of its own could do. Both are then timed again on the same
// letters, where the caches and the branch predictor know the walk.
// A board with no box in play is timed as well: what a build costs before
// any search work.
//
//   bench_FindWords [boards [seed]]      defaults: 21 boards, seed 1
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "BenchProgram.h"
#include "Events.h"
#include "Random.h"
#include "clsGrid.h"
#include "frmSelectBooks.h"

// The board, the game choice and the build's set-up are private to the
// engine; these two names are its declared friends for test access, and the
// benchmark borrows them to reach the same members. Its own definitions,
// in its own executable: nothing of the tests is linked here.
struct clsGridTestAccess {
    static BoardArray<QString>& Letters(clsGrid& g) { return g.Letters; }
    static BoardArray<bool>& BoxVisible(clsGrid& g) { return g.BoxVisible; }
    static std::array<int16_t, 27>& Distribution(clsGrid& g) { return g.Distribution; }
    static void setGameSelected(clsGrid& g, int16_t game) { g.mGameSelected = game; }
};

struct clsGridGameTestAccess {
    // Takes task slot 1 and draws the board's letters, as a build does first.
    static bool PrepareGameDisplay(clsGrid& g) { return g.PrepareGameDisplay(); }
    // What the game start would do with the slot after the search.
    static void endTask(clsGrid& g) { com::check(g.MultiTaskObject()->EndMultiTasking(int16_t(1))); }
    // Takes the slot again for another search of the same letters.
    static bool startTask(clsGrid& g)
    {
        bool started = false;
        com::check(g.MultiTaskObject()->StartMultiTasking(int16_t(1), &started));
        return started;
    }
};

namespace {

using namespace bench;
using G = clsGridTestAccess;
using GG = clsGridGameTestAccess;

// The runs on one board after the timed ones: the solver's, and the
// program's own search of the same letters.
constexpr int kRepeats = 20;
constexpr int kFindRepeats = 5;

// The vocabulary as a trie of capital letters; a word with any other
// character can never be traced on a board of capitals and is left out.
class TrieSolver {
public:
    explicit TrieSolver(const QStringList& words)
    {
        mNodes.emplace_back();
        for (const QString& word : words) {
            int node = 0;
            bool letters = !word.isEmpty();
            for (QChar c : word) {
                const char16_t u = c.toUpper().unicode();
                if (u < u'A' || u > u'Z') {
                    letters = false;
                    break;
                }
                int& next = mNodes[std::size_t(node)].child[u - u'A'];
                if (next == 0) {
                    next = int(mNodes.size());
                    mNodes.emplace_back(); // may move the nodes: `next` is not used after this
                }
                node = mNodes[std::size_t(node)].child[u - u'A'];
            }
            if (letters) mNodes[std::size_t(node)].word = true;
        }
    }

    // One found word: its letters and its path of boxes (x, y).
    struct Found {
        QString word;
        std::vector<std::pair<int, int>> path;
        bool operator==(const Found&) const = default;
    };

    // Every word of the board, each once with its first path: start boxes
    // column by column, then depth first in the directions' order.
    std::vector<Found> solve(const std::array<std::array<char16_t, 12>, 12>& board,
                             const std::array<bool, 9>& directions)
    {
        mBoard = board;
        mDirections = directions;
        mSeen.assign(mNodes.size(), false);
        mFound.clear();
        mLength = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) visit(0, x, y);
        return std::move(mFound);
    }

private:
    struct Node {
        std::array<int, 26> child{};
        bool word = false;
        bool hasChildren() const
        {
            return std::any_of(child.begin(), child.end(), [](int c) { return c != 0; });
        }
    };

    void visit(int parent, int x, int y)
    {
        const char16_t letter = mBoard[std::size_t(x)][std::size_t(y)];
        if (letter < u'A' || letter > u'Z') return;
        const int node = mNodes[std::size_t(parent)].child[letter - u'A'];
        if (node == 0) return;
        mLetters[std::size_t(mLength)] = letter;
        mPath[std::size_t(mLength)] = {x, y};
        ++mLength;
        if (mNodes[std::size_t(node)].word && !mSeen[std::size_t(node)]) {
            mSeen[std::size_t(node)] = true;
            mFound.push_back({QString(reinterpret_cast<const QChar*>(mLetters.data()), mLength),
                              {mPath.begin(), mPath.begin() + mLength}});
        }
        if (mNodes[std::size_t(node)].hasChildren()) {
            static constexpr int dx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
            static constexpr int dy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
            mBoard[std::size_t(x)][std::size_t(y)] = u' ';
            for (int n = 1; n <= 8; ++n)
                if (mDirections[std::size_t(n)]) visit(node, x + dx[n], y + dy[n]);
            mBoard[std::size_t(x)][std::size_t(y)] = letter;
        }
        --mLength;
    }

    std::vector<Node> mNodes;
    std::array<std::array<char16_t, 12>, 12> mBoard{};
    std::array<bool, 9> mDirections{};
    std::vector<bool> mSeen;
    std::vector<Found> mFound;
    std::array<char16_t, 100> mLetters{};
    std::array<std::pair<int, int>, 100> mPath{};
    int mLength = 0;
};

QStringList tableWordList()
{
    QStringList words;
    dao::Recordset rs = gDatabase.OpenRecordset(QStringLiteral("WordList"), dao::dbOpenTable);
    while (!rs.EOF_()) {
        words.append(rs.Fields("Word").Value().toString());
        rs.MoveNext();
    }
    rs.Close();
    return words;
}

// What FindWords found, in the solver's terms.
std::vector<TrieSolver::Found> foundByFindWords()
{
    std::vector<TrieSolver::Found> found;
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i) {
        const clsWordTrace& trace = *gGrid->mWordTraces.Item(i);
        TrieSolver::Found f{trace.Word(), {}};
        for (int16_t k = 1; k <= trace.Index(); ++k) f.path.emplace_back(trace.HistogramX(k), trace.HistogramY(k));
        found.push_back(std::move(f));
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    int boards = 21;
    uint64_t seed = 1;
    bool ok = true;
    if (argc > 1) boards = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    if (ok && argc > 2) seed = QString::fromLocal8Bit(argv[2]).toULongLong(&ok);
    if (!ok || boards < 1 || argc > 3) {
        std::fprintf(stderr, "usage: %s [boards (default 21) [seed (default 1)]]\n", argv[0]);
        return 2;
    }

    return run(argc, argv, "bench_FindWords", [&](frmMain& w) {
        // KJV and its letter distribution.
        int kjv = -1;
        for (int i = 0; i < w.cboBibleVersion->ListCount(); ++i)
            if (w.cboBibleVersion->List(i) == QStringLiteral("King James Version")) kjv = i;
        if (kjv < 0) fail(QStringLiteral("no \"King James Version\" in the translation list"));
        w.cboBibleVersion->setListIndex(kjv);
        gGrid->InitGridProperties();
        if (G::Distribution(*gGrid)[26] <= 0) fail(QStringLiteral("the KJV letter distribution is empty"));

        // Every book, through the book selection's own buttons and rebuild.
        auto& books = static_cast<frmSelectBooks&>(w.frmSelectBooks());
        books.cmdSelectOld->setValue(true);
        books.cmdSelectNew->setValue(true);
        for (int16_t n = 1; n <= 66; ++n)
            if (!books.chkBook(n)->Value()) fail(QStringLiteral("book %1 is not selected").arg(n));
        books.cmdExtract->setValue(true);
        const int32_t vocabulary = rowCount(QStringLiteral("WordList"));
        if (books.txtWordCount->Text() != QString::number(vocabulary))
            fail(QStringLiteral("the book selection counts %1 words, WordList holds %2")
                     .arg(books.txtWordCount->Text())
                     .arg(vocabulary));
        // The four Gospels alone give over three thousand words; all 66 books
        // give several times that.
        if (vocabulary < 5000) fail(QStringLiteral("implausible KJV vocabulary of %1 words").arg(vocabulary));

        for (int16_t n = 1; n <= 8; ++n) gGrid->setGridSearchDirection(n, true);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) G::BoxVisible(*gGrid)(x, y) = true;

        std::printf("bench_FindWords: %d boards, seed %llu, build type %s\n", boards,
                    static_cast<unsigned long long>(seed), BENCH_BUILD_TYPE);
        std::printf("vocabulary: %d words (KJV, all 66 books); board 10x10, 8 directions\n", vocabulary);
        std::fflush(stdout);

        TrieSolver solver(tableWordList());
        std::array<bool, 9> directions{};
        for (int16_t n = 1; n <= 8; ++n) directions[std::size_t(n)] = gGrid->GridSearchDirection(n);

        rt::seedRandom(seed);
        std::vector<double> times;
        std::vector<double> solverTimes;
        std::vector<double> repeatTimes;
        std::vector<double> repeatFindTimes;
        int32_t fewest = INT32_MAX;
        int32_t most = 0;
        for (int board = 1; board <= boards; ++board) {
            G::setGameSelected(*gGrid, gGrid->gdSearch());
            if (!GG::PrepareGameDisplay(*gGrid)) fail(QStringLiteral("task slot 1 was busy at board %1").arg(board));
            int letters = 0;
            for (int x = 1; x <= 10; ++x)
                for (int y = 1; y <= 10; ++y)
                    if (G::Letters(*gGrid)(x, y).size() == 1 && G::Letters(*gGrid)(x, y) != QStringLiteral(" "))
                        ++letters;
            if (letters != 100) fail(QStringLiteral("board %1 has %2 letters, not 100").arg(board).arg(letters));

            QElapsedTimer timer;
            timer.start();
            gGrid->FindWords();
            const qint64 ns = timer.nsecsElapsed();
            GG::endTask(*gGrid);

            const int32_t found = rowCount(QStringLiteral("WordsFound"));
            const int16_t traces = gGrid->mWordTraces.Count();
            if (w.txtWordCount->Text() != QString::number(found) || traces != found)
                fail(QStringLiteral("board %1: WordsFound holds %2, the counter shows %3, %4 traces")
                         .arg(board)
                         .arg(found)
                         .arg(w.txtWordCount->Text())
                         .arg(traces));
            times.push_back(double(ns) / 1e6);
            fewest = std::min(fewest, found);
            most = std::max(most, found);

            // The solver on the same letters; its time is the mean of a few
            // runs, each far shorter than the clock's noise.
            std::array<std::array<char16_t, 12>, 12> boardLetters{};
            for (int x = 0; x <= 11; ++x)
                for (int y = 0; y <= 11; ++y) boardLetters[std::size_t(x)][std::size_t(y)] = u' ';
            for (int x = 1; x <= 10; ++x)
                for (int y = 1; y <= 10; ++y) boardLetters[std::size_t(x)][std::size_t(y)] = G::Letters(*gGrid)(x, y).at(0).unicode();
            // The solver is timed as FindWords is, once on a board it has not
            // seen: its repeats below run on caches and a branch predictor
            // trained on that very walk, which no build ever gets.
            QElapsedTimer solverTimer;
            solverTimer.start();
            const std::vector<TrieSolver::Found> expected = solver.solve(boardLetters, directions);
            solverTimes.push_back(double(solverTimer.nsecsElapsed()) / 1e6);
            if (expected != foundByFindWords())
                fail(QStringLiteral("board %1: FindWords and the trie solver disagree (%2 and %3 words, or the "
                                    "same words in another order or along other paths)")
                         .arg(board)
                         .arg(traces)
                         .arg(expected.size()));
            QElapsedTimer repeatTimer;
            repeatTimer.start();
            for (int run = 0; run < kRepeats; ++run) solver.solve(boardLetters, directions);
            repeatTimes.push_back(double(repeatTimer.nsecsElapsed()) / 1e6 / kRepeats);
            // FindWords again on the same letters, trained alike.
            std::vector<double> again;
            for (int run = 0; run < kFindRepeats; ++run) {
                if (!GG::startTask(*gGrid)) fail(QStringLiteral("task slot 1 was busy at board %1").arg(board));
                timer.start();
                gGrid->FindWords();
                again.push_back(double(timer.nsecsElapsed()) / 1e6);
                GG::endTask(*gGrid);
            }
            if (foundByFindWords() != expected)
                fail(QStringLiteral("board %1: FindWords found other words when run again").arg(board));
            repeatFindTimes.push_back(median(again));
            std::printf("board %3d: %10.3f ms  %5d words found  (trie solver %.3f ms; repeated: %.3f ms and %.3f ms)\n",
                        board, times.back(), found, solverTimes.back(), repeatFindTimes.back(), repeatTimes.back());
            std::fflush(stdout);
        }

        std::printf("median %.3f ms per board, min %.3f ms, max %.3f ms (%d boards)\n", median(times),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                    boards);
        std::printf("words found per board: %d..%d; vocabulary %d words; build type %s\n", fewest, most, vocabulary,
                    BENCH_BUILD_TYPE);
        std::printf("trie solver: median %.3f ms per board, one run a board; the same words and first paths on "
                    "every board\n",
                    median(solverTimes));
        std::printf("ratio to the trie solver: %.1f\n", median(times) / median(solverTimes));
        std::printf("repeated on each board (FindWords %d times, the solver %d): medians %.3f ms and %.3f ms a run, "
                    "ratio %.1f\n",
                    kFindRepeats, kRepeats, median(repeatFindTimes), median(repeatTimes),
                    median(repeatFindTimes) / median(repeatTimes));

        // No box in play: what the build costs around the search.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) G::BoxVisible(*gGrid)(x, y) = false;
        std::vector<double> emptyTimes;
        for (int run = 0; run < 9; ++run) {
            G::setGameSelected(*gGrid, gGrid->gdSearch());
            if (!GG::PrepareGameDisplay(*gGrid)) fail(QStringLiteral("task slot 1 was busy before an empty board"));
            QElapsedTimer timer;
            timer.start();
            gGrid->FindWords();
            emptyTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            GG::endTask(*gGrid);
            if (gGrid->mWordTraces.Count() != 0) fail(QStringLiteral("a board with no box in play found words"));
        }
        std::printf("board with no box in play: median %.3f ms (%d runs)\n", median(emptyTimes),
                    int(emptyTimes.size()));
    });
}
