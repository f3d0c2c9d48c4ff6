// Times the search of the word-search build (clsGrid::FindWords) on full
// ten by ten boards of KJV letters against the KJV vocabulary of all 66
// books, all eight directions on, and prints the median time per board.
//
// The program starts as the game does (the real main window and its load)
// on a copy of the built program folder, selects every book through the
// book-selection window, and prepares each board with the build's own
// set-up, so that only the search itself is inside the timer.
//
//   bench_FindWords [boards [seed]]      defaults: 21 boards, seed 1
#include <QElapsedTimer>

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
};

namespace {

using namespace bench;
using G = clsGridTestAccess;
using GG = clsGridGameTestAccess;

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

        rt::seedRandom(seed);
        std::vector<double> times;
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
            std::printf("board %3d: %10.3f ms  %5d words found\n", board, times.back(), found);
            std::fflush(stdout);
        }

        std::printf("median %.3f ms per board, min %.3f ms, max %.3f ms (%d boards)\n", median(times),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                    boards);
        std::printf("words found per board: %d..%d; vocabulary %d words; build type %s\n", fewest, most, vocabulary,
                    BENCH_BUILD_TYPE);
    });
}
