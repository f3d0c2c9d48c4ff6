// Times the build of a memorisation game for every delivered verse (the
// Verses table of the built Bibles.mdb) on the full ten by ten board with
// all eight directions on, at the difficulties 4 and 7, and prints per
// difficulty the median and maximum build time, the median share of it
// spent in FindWords, and how many verse words were left out of the board.
//
// One build is what Memorize does between the window's set-up and the hand
// over to play (clsGrid::MemorizeBuild): the draw of the verse, the placement
// of its words, the first bonus word and the filler letters. The set-up's
// dissolving message, the timed verse messages and the game clock are left
// out.
//
//   bench_Memorize [seed]      default seed 1
#include <QElapsedTimer>

#include <cstdio>

#include "BenchProgram.h"
#include "Events.h"
#include "Random.h"
#include "clsGrid.h"

// The engine's declared friend for test access, borrowed to reach the build
// and its state. Its own definition, in its own executable.
struct clsGridTestAccess {
    static void startBuild(clsGrid& g, const QString& category)
    {
        g.ChosenCategories = {QString(), category};
        g.mGameSelected = 11;
        // No timed verse message during the build.
        g.LastLoadGridMessageTime = 3 * 86400;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                g.BoxVisible(x, y) = true;
                g.BoxUsage(x, y) = 0;
            }
        bool started = false;
        com::check(g.MultiTaskObject()->StartMultiTasking(int16_t(1), &started));
        if (!started) throw bench::Failure{QStringLiteral("task slot 1 was busy")};
    }
    static void build(clsGrid& g) { g.MemorizeBuild(); }
    static void endBuild(clsGrid& g) { com::check(g.MultiTaskObject()->EndMultiTasking(int16_t(1))); }
    static int64_t searchTime(clsGrid& g) { return g.PlacementSearchTime; }
    static int words(clsGrid& g) { return int(g.ScriptureWords.size()) - 1; }
    static const clsWordTraces& traces(clsGrid& g) { return g.VerseTraces; }
    static bool boardFilled(clsGrid& g)
    {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (g.Letters(x, y).size() != 1 || g.Letters(x, y) == QStringLiteral("~")) return false;
        return true;
    }
};

namespace {

using namespace bench;
using G = clsGridTestAccess;

struct Verse {
    QString category;
    QString name;
};

struct Figures {
    std::vector<double> ms;
    std::vector<double> searchShare;
    int wordsLeftOut = 0;
    int words = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    uint64_t seed = 1;
    bool ok = true;
    if (argc > 1) seed = QString::fromLocal8Bit(argv[1]).toULongLong(&ok);
    if (!ok || argc > 2) {
        std::fprintf(stderr, "usage: %s [seed (default 1)]\n", argv[0]);
        return 2;
    }

    return run(argc, argv, "bench_Memorize", [&](frmMain&) {
        // Each verse the only one of a category of its own (in the copy), so
        // that the draw takes exactly that verse.
        gDatabase.Execute(QStringLiteral("UPDATE Verses SET Category = 'Bench ' || rowid"));
        std::vector<Verse> verses;
        {
            dao::Recordset rs = gDatabase.OpenRecordset(QStringLiteral("SELECT Category, VerseName FROM Verses"),
                                                        dao::dbOpenSnapshot);
            while (!rs.EOF_()) {
                verses.push_back({rs.Fields("Category").Value().toString(), rs.Fields("VerseName").Value().toString()});
                rs.MoveNext();
            }
            rs.Close();
        }
        if (verses.size() < 10) fail(QStringLiteral("only %1 delivered verses").arg(verses.size()));
        for (int16_t n = 1; n <= 8; ++n) gGrid->setGridSearchDirection(n, true);

        std::printf("bench_Memorize: %d verses, seed %llu, build type %s; board 10x10, 8 directions\n",
                    int(verses.size()), static_cast<unsigned long long>(seed), BENCH_BUILD_TYPE);
        std::fflush(stdout);

        rt::seedRandom(seed);
        for (const int16_t difficulty : {int16_t(4), int16_t(7)}) {
            gGrid->setMemorizeReductionFactor(difficulty);
            Figures figures;
            for (const Verse& verse : verses) {
                G::startBuild(*gGrid, verse.category);
                QElapsedTimer timer;
                timer.start();
                G::build(*gGrid);
                const qint64 ns = timer.nsecsElapsed();
                G::endBuild(*gGrid);

                const int n = G::words(*gGrid);
                const clsWordTraces& traces = G::traces(*gGrid);
                if (n < 1 || traces.Count() != n)
                    fail(QStringLiteral("%1: %2 words, %3 traces").arg(verse.name).arg(n).arg(traces.Count()));
                if (!G::boardFilled(*gGrid)) fail(QStringLiteral("%1: the board is not filled").arg(verse.name));
                int leftOut = 0;
                for (int16_t i = 1; i <= traces.Count(); ++i)
                    if (traces.Item(i)->Index() == 0) ++leftOut;
                for (int16_t d = 1; d <= 8; ++d)
                    if (!gGrid->GridSearchDirection(d)) fail(QStringLiteral("%1: direction %2 not restored").arg(verse.name).arg(d));

                figures.ms.push_back(double(ns) / 1e6);
                figures.searchShare.push_back(double(G::searchTime(*gGrid)) / double(ns));
                figures.wordsLeftOut += leftOut;
                figures.words += n;
                std::printf("difficulty %d  %-22s %3d words %3d left out %10.1f ms  %5.1f %% in FindWords\n",
                            difficulty, qPrintable(verse.name), n, leftOut, figures.ms.back(),
                            100 * figures.searchShare.back());
                std::fflush(stdout);
            }
            std::printf("difficulty %d: median %.1f ms, max %.1f ms per build; median share in FindWords %.1f %%; "
                        "%d of %d words left out of the board\n",
                        difficulty, median(figures.ms), *std::max_element(figures.ms.begin(), figures.ms.end()),
                        100 * median(figures.searchShare), figures.wordsLeftOut, figures.words);
            std::fflush(stdout);
        }
    });
}
