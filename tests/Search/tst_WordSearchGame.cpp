// One word-search game from start to end, played on the real main window as
// a player would: Search, the build, the ready panel, Play, words traced and
// typed, the rejections, a purchase of each bonus kind, the clock running
// out, a missed word replayed, the high-score window, and the board at rest.
//
// The fixture translation draws only the letters A, E, M and N, so that a
// seeded board holds the vocabulary's words many times over. With
// WORDGLEN_SHOTS set (and a real display), screenshots of the game in play
// and of the high-score window (its name entry and its list) are written to
// that folder.
#include <QListView>

#include "ModalWindow.h"
#include "PlayerActions.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "clsGrid.h"
#include "frmHighScores.h"

using namespace forms;

namespace {

// Cumulative shares out of 10000 for A..Z: A 40 %, E, M and N 20 % each (the
// most frequent letter scores nothing).
QString histogramSql()
{
    QString sql = QStringLiteral("DELETE FROM \"KJV-Histogram\";");
    for (int letter = 1; letter <= 26; ++letter) {
        const int range = letter < 5 ? 4000 : letter < 13 ? 6000 : letter < 14 ? 8000 : 10000;
        sql += QStringLiteral("INSERT INTO \"KJV-Histogram\" VALUES (%1);").arg(range);
    }
    return sql;
}

// The Gospels of the fixture (the books selected at a first start): words of
// A, E, M and N only, and one with an O that no board of these letters holds.
const QStringList kVocabulary{"amen", "manna", "name", "mean", "man", "men", "mammon"};

QString vocabularySql()
{
    QString sql = QStringLiteral("DELETE FROM KJV WHERE BookID BETWEEN 40 AND 43;");
    for (int i = 0; i < kVocabulary.size(); ++i)
        sql += QStringLiteral("INSERT INTO KJV VALUES (%1, '%2');").arg(40 + i % 4).arg(kVocabulary[i]);
    return sql;
}

QStringList upper(QStringList words)
{
    for (QString& word : words) word = word.toUpper();
    words.sort();
    return words;
}

} // namespace

class TestWordSearchGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init()
    {
        mFolder->reset();
        ProgramFolder::execute(mFolder->database(), histogramSql() + vocabularySql());
    }
    void aWholeGame();

private:
    // The trace the build stored for a word; fails the test when there is none.
    clsWordTrace& traceOf(const QString& word)
    {
        clsWordTrace* trace = gGrid->mWordTraces.Item(word);
        if (!trace) qFatal("no trace of %s", qPrintable(word));
        return *trace;
    }
    SSCommand* boxAt(const clsWordTrace& trace, int position) { return boxOf(mProgram->window(), trace, position); }

    // Keys to the entry, which has the focus throughout the game.
    static void type(const QString& keys)
    {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    void enter(const QString& typed)
    {
        QVERIFY(hasFocus(mProgram->window().txtWord));
        type(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The player's words as the list shows them.
    QStringList found() const { return entries(*mProgram->window().lstWordsFound); }

    std::unique_ptr<ProgramFolder> mFolder;
    std::unique_ptr<RunningProgram> mProgram;
};

void TestWordSearchGame::aWholeGame()
{
    rt::MsgBoxAnswerer answerer;
    mProgram = std::make_unique<RunningProgram>();
    frmMain& w = mProgram->window();
    w.Show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    rt::seedRandom(11);

    // Search: the build shows its progress and its stop panel while it runs.
    bool stopShownDuringBuild = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        stopShownDuringBuild = stopShownDuringBuild || (w.pnlStopSearch->Visible() && !w.cmdExit->Enabled());
    });
    watcher.start(0);
    click(w.cmdStart);
    watcher.stop();
    QVERIFY(stopShownDuringBuild);
    QVERIFY(!w.pnlStopSearch->Visible());

    // Every word of the vocabulary that the board holds, once; no word with an O.
    QStringList traced;
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i) traced << gGrid->mWordTraces.Item(i)->Word();
    QCOMPARE(upper(traced), upper(kVocabulary.mid(0, 6)));
    QCOMPARE(w.txtWordCount->Text(), QString::number(traced.size()));
    QCOMPARE(w.txtWordsFound->Text(), QStringLiteral("0"));

    // The ready panel with its instructions, until Play starts the clock.
    QVERIFY(w.pnlReady->Visible());
    QVERIFY(!w.txtInstructions->Text().isEmpty());
    QVERIFY(!w.Timer1->Enabled());
    click(w.cmdPlay);
    QVERIFY(!w.pnlReady->Visible());
    QVERIFY(w.Timer1->Enabled());
    QVERIFY(hasFocus(w.txtWord));

    // MANNA traced box by box along the build's path; a click on the background
    // takes the last box back; then entered by a right click.
    const clsWordTrace& manna = traceOf(QStringLiteral("manna"));
    QCOMPARE(manna.Index(), int16_t(5));
    for (int i = 1; i <= manna.Index(); ++i) click(boxAt(manna, i));
    QCOMPARE(w.txtWord->Text(), QStringLiteral("MANNA"));
    QCOMPARE(boxAt(manna, 4)->ForeColor(), RGB(0, 0, 255));
    QCOMPARE(boxAt(manna, 5)->ForeColor(), RGB(0, 255, 0));
    click(w.picBackground, Qt::LeftButton, background(w));
    QCOMPARE(w.txtWord->Text(), QStringLiteral("MANN"));
    QCOMPARE(boxAt(manna, 5)->ForeColor(), RGB(0, 0, 0));
    QCOMPARE(boxAt(manna, 4)->ForeColor(), RGB(0, 255, 0));
    QVERIFY(hasFocus(w.txtWord));
    click(boxAt(manna, 5));
    QCOMPARE(w.txtWord->Text(), QStringLiteral("MANNA"));
    click(boxAt(manna, 5), Qt::RightButton);
    QCOMPARE(found(), QStringList{"MANNA"});
    QVERIFY(message(w).startsWith(QStringLiteral("MANNA = ")));
    QVERIFY(w.lblScore->Caption().toInt() > 0);
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("3"));
    QVERIFY(w.txtWord->Text().isEmpty());
    QCOMPARE(boxAt(manna, 5)->ForeColor(), RGB(0, 0, 0));

    // Typed with one letter too many, taken back by a click on the background
    // (no box is traced), then entered by Enter.
    enter(QStringLiteral("amenn"));
    QCOMPARE(message(w), QStringLiteral("Invalid Word"));
    click(w.picBackground, Qt::LeftButton, background(w));
    QCOMPARE(w.txtWord->Text(), QStringLiteral("amen"));
    enter(QString());
    QCOMPARE(found(), (QStringList{"amen", "MANNA"})); // in alphabetical order, as entered
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("5"));
    const QString score = w.lblScore->Caption();
    QVERIFY(score.toInt() > 0);

    // The rejections, each entry erased by a right click on the background.
    const std::pair<const char*, const char*> rejections[] = {
        {"am", "Word must have at least 3 letters"}, {"nnn", "Invalid Word"}, {"AMEN", "Duplicate Word"}};
    for (const auto& [typed, why] : rejections) {
        enter(QString::fromLatin1(typed));
        QCOMPARE(message(w), QString::fromLatin1(why));
        QCOMPARE(w.txtWord->Text(), QString::fromLatin1(typed));
        click(w.picBackground, Qt::RightButton, background(w));
        QVERIFY(w.txtWord->Text().isEmpty());
    }
    QCOMPARE(found().size(), 2);
    QCOMPARE(w.lblScore->Caption(), score);

    // Unused boxes, for all five points: every box that no word left to find uses shows the picture.
    QVERIFY(w.cmdBonus->Visible());
    click(w.cmdBonus);
    QVERIFY(w.pnlBonus->Visible());
    QVERIFY(w.cmdUnusedLetters->Enabled());
    click(w.cmdUnusedLetters);
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("0"));
    QVERIFY(!w.cmdBonus->Visible());
    QVERIFY(!w.pnlBonus->Visible());
    QSet<int> used;
    for (const QString& word : traced) {
        if (upper(found()).contains(word.toUpper())) continue;
        const clsWordTrace& trace = traceOf(word);
        for (int i = 1; i <= trace.Index(); ++i) used.insert(gGrid->GridIndex(trace.HistogramX(i), trace.HistogramY(i)));
    }
    for (int k = 1; k <= 100; ++k)
        QCOMPARE(w.cmdBox(k)->Picture().isNull(), used.contains(k));

    // NAME typed: two points, one letter bought of a word not found yet.
    enter(QStringLiteral("name"));
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("2"));
    click(w.cmdBonus);
    QVERIFY(w.cmdBuyLetter->Enabled());
    click(w.cmdBuyLetter);
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("0"));
    const QString bought = gBonus->BuyWord();
    QVERIFY(!bought.isEmpty());
    QVERIFY(!upper(found()).contains(bought.toUpper()));
    const clsWordTrace& boughtTrace = traceOf(bought);
    QCOMPARE(w.txtWord->Text(), bought.left(1).toUpper());
    QCOMPARE(boxAt(boughtTrace, 1)->ForeColor(), RGB(0, 255, 0));

    // One more word, and ten seconds for its point.
    click(w.picBackground, Qt::RightButton, background(w));
    QString next;
    for (const QString& word : traced)
        if (!upper(found()).contains(word.toUpper())) next = word;
    enter(next);
    QVERIFY(upper(found()).contains(next.toUpper()));
    QVERIFY(gBonus->BuyWord().isEmpty());
    const int points = w.lblBonus->Caption().toInt();
    QVERIFY(points >= 1);
    click(w.cmdBonus);
    const int32_t start = w.mlStartTime;
    click(w.cmdExtraTime);
    QCOMPARE(w.mlStartTime, start + 10);
    QCOMPARE(w.lblBonus->Caption(), QString::number(points - 1));
    QCOMPARE(w.shpFlash->DrawMode(), 11);
    shot(QStringLiteral("game-in-play.png"), {QStringLiteral("frmMain")});

    // The clock runs out: the game stops and lists the words the player missed.
    w.mlStartTime -= gGrid->TimeLimit() + 10;
    QTRY_COMPARE_WITH_TIMEOUT(w.lblTime->Caption(), QStringLiteral("00:00"), 2000);
    QVERIFY(!w.Timer1->Enabled());
    QVERIFY(!w.txtWord->Enabled());
    QVERIFY(w.pnlWordsNotFound->Visible());
    QStringList missed;
    for (const QString& word : traced)
        if (!upper(found()).contains(word.toUpper())) missed << word;
    QCOMPARE(upper(entries(*w.lstWordsNotFound)), upper(missed));
    QVERIFY(!missed.isEmpty());

    // A missed word clicked: its whole path drawn on the board, free of charge.
    auto* view = w.lstWordsNotFound->findChild<QListView*>();
    QVERIFY(view);
    const QModelIndex first = view->model()->index(0, 0);
    click(view->viewport(), Qt::LeftButton, view->visualRect(first).center());
    const QString replayed = w.lstWordsNotFound->List(0);
    const clsWordTrace& replayTrace = traceOf(replayed);
    QCOMPARE(gGrid->mWordTrace.Word(), replayed.toUpper());
    for (int i = 1; i < replayTrace.Index(); ++i) QCOMPARE(boxAt(replayTrace, i)->ForeColor(), RGB(0, 0, 255));
    QCOMPARE(boxAt(replayTrace, replayTrace.Index())->ForeColor(), RGB(0, 255, 0));
    QVERIFY(!w.txtWord->Enabled());
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("0"));

    // OK: the high-score window takes the player's name and shows it highlighted on top.
    QString nameShown;
    bool highlighted = false;
    bool nameAsked = false;
    whenShown(QStringLiteral("frmHighScores"), [&](QWidget* window) {
        auto* scores = static_cast<frmHighScores*>(window);
        nameAsked = scores->pnlHighScore->Visible();
        // On a real display the window is activated a moment after it shows.
        QTRY_VERIFY(hasFocus(scores->txtPlayerName));
        shot(QStringLiteral("high-score-entry.png"), {QStringLiteral("frmMain"), QStringLiteral("frmHighScores")});
        type(QStringLiteral("Ruth"));
        click(scores->cmdHighScore);
        nameShown = scores->lblName(1)->Caption();
        highlighted = scores->shpHighLight->Visible() && scores->shpHighLight->Top() == 1 * 16 + 63;
        shot(QStringLiteral("high-scores.png"), {QStringLiteral("frmMain"), QStringLiteral("frmHighScores")});
        click(scores->lblcmdOKClick);
    });
    click(w.cmdOK);
    QVERIFY(nameAsked);
    QCOMPARE(nameShown, QStringLiteral("Ruth"));
    QVERIFY(highlighted);

    // The board at rest: no panel of the game, no trace, no picture in a box, Search focused.
    QVERIFY(!w.pnlWordsNotFound->Visible());
    QVERIFY(!w.pnlTimer->Visible());
    QVERIFY(!gGrid->WordTrace());
    for (int k = 1; k <= 100; ++k) {
        QVERIFY(w.cmdBox(k)->Picture().isNull());
        QCOMPARE(w.cmdBox(k)->ForeColor(), RGB(0, 0, 0));
    }
    // The window's focus, which it keeps while the closed modal window hands activation back.
    QVERIFY(w.focusWidget() == w.cmdStart || w.cmdStart->isAncestorOf(w.focusWidget()));
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
    QVERIFY(mFolder->logText().isEmpty());
    mProgram.reset();
}

QTEST_MAIN(TestWordSearchGame)
#include "tst_WordSearchGame.moc"
