// One verse-memorisation game from start to end on the real main window, as
// a player would: the categories checked, Memorize, the build with its stop
// panel, progress and outline, Play, the green bonus word found, another
// word, a word not in the verse, a letter bought, a word left out of the
// board typed anyway, the clock running out, the reveal and the missed
// words, the high-score window of the memorisation game, and a word search
// afterwards with the whole vocabulary of the selected books.
//
// With WORDGLEN_SHOTS set (and a real display), screenshots of the build,
// of play and of the reveal are written to that folder.

#include "ModalWindow.h"
#include "PlayerActions.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "clsGrid.h"
#include "frmHighScores.h"

using namespace forms;

namespace {

// Matthew 5:6, first half: 'righteousness' has 13 letters and no empty path
// straight down the board, which is all the budget leaves it: it stays out
// of the board.
const QString kVerse = QStringLiteral("Blessed are they which do hunger and thirst after righteousness");
const QStringList kWords = kVerse.split(u' ');
const QString kCategory = QStringLiteral("Beatitudes");

QString versesSql()
{
    return QStringLiteral("INSERT INTO Verses (Category, VerseName, Verse) VALUES ('%1', 'Matthew 5:6', '%2'), "
                          "('Psalms', 'Psalm 23:1', 'The LORD is my shepherd; I shall not want.');")
        .arg(kCategory, kVerse);
}

// Single letters in the Gospels, so that any board holds words of the vocabulary.
QString lettersSql()
{
    QString sql;
    for (char c = 'a'; c <= 'z'; ++c) sql += QStringLiteral("INSERT INTO KJV VALUES (40, '%1');").arg(QChar(c));
    return sql;
}

// The colour of the outline's characters from `from`, `count` of them, when all alike; else -1.
int colourOf(RichTextBox& outline, int from, int count)
{
    const int first = outline.colorAt(from);
    for (int i = from; i < from + count; ++i)
        if (outline.colorAt(i) != first) return -1;
    return first;
}

// Where word i (0-based, verse order) stands in the outline.
int positionOf(int i)
{
    int position = 0;
    for (int k = 0; k < i; ++k) position += int(kWords[k].size()) + 1;
    return position;
}

const int kBlack = RGB(0, 0, 0);
const int kDarkBlue = RGB(0, 0, 192);
const int kGreen = RGB(0, 255, 0);
const int kRed = RGB(255, 0, 0);

} // namespace

class TestMemorizeGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init()
    {
        mFolder->reset();
        ProgramFolder::execute(mFolder->database(), versesSql() + lettersSql());
        // A difficulty whose builds are quick.
        rt::SaveSetting("Wordglen", "OptionDefaults", "MemorizeReductionFactor", "4");
    }
    void aWholeGame();

private:
    clsWordTrace* traceOf(const QString& word) { return gGrid->mWordTraces.Item(word); }
    SSCommand* boxAt(const clsWordTrace& trace, int position) { return boxOf(mProgram->window(), trace, position); }

    void enter(const QString& typed)
    {
        QVERIFY(hasFocus(mProgram->window().txtWord));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    std::unique_ptr<ProgramFolder> mFolder;
    std::unique_ptr<RunningProgram> mProgram;
};

void TestMemorizeGame::aWholeGame()
{
    rt::MsgBoxAnswerer answerer;
    mProgram = std::make_unique<RunningProgram>();
    frmMain& w = mProgram->window();
    w.Show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    rt::seedRandom(17);

    // The verse's category checked in the verse editor, handed to the engine at OK.
    whenShown("frmVerses", [](QWidget* window) {
        auto* list = window->findChild<ListBox*>("lstCategory");
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == kCategory) list->SetSelected(i, true);
        window->findChild<QObject*>("cmdExit")->setProperty("Value", true);
    });
    w.cmdVerses->setValue(true);
    QStringList chosen(2);
    gGrid->CategoriesLoad(chosen);
    QCOMPARE(chosen, QStringList({QString(), kCategory}));
    // The main window takes the keyboard again once the editor is gone.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Memorize: the stop panel, the progress bar and the outline growing while the build runs.
    bool stopShown = false;
    bool progressShown = false;
    bool explained = false;
    bool outlineGrew = false;
    bool shotTaken = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        stopShown = stopShown || (w.pnlStopSearch->Visible() && !w.cmdExit->Enabled() &&
                                  w.pnlStopSearch->Caption() == QStringLiteral("Click Here to Stop Memorization   Build"));
        progressShown = progressShown || w.pnlProgress->Visible();
        explained = explained ||
                    (w.pnlSkeleton->Visible() && w.pnlSkeleton->ForeColor() == kDarkBlue &&
                     w.pnlSkeleton->Caption() == QStringLiteral("Blue text means the word could not be put in the game grid."));
        const QString outline = w.txtSkeleton->Text();
        const bool partly = outline.contains(u'-') && outline.contains(QStringLiteral("  "));
        outlineGrew = outlineGrew || partly;
        if (partly && w.pnlProgress->FloodPercent() >= 50 && !shotTaken) {
            shotTaken = true;
            shot(QStringLiteral("memorize-build.png"));
        }
    });
    watcher.start(0);
    click(w.cmdMemorize);
    watcher.stop();
    QVERIFY(stopShown);
    QVERIFY(progressShown);
    QVERIFY(explained);
    QVERIFY(outlineGrew);
    QVERIFY(!w.pnlStopSearch->Visible());
    QVERIFY(!w.pnlProgress->Visible());

    // Play opens on the verse: its name in black, every word a word of the game.
    QCOMPARE(w.pnlSkeleton->Caption(), QStringLiteral("Matthew 5:6"));
    QCOMPARE(w.pnlSkeleton->ForeColor(), kBlack);
    QCOMPARE(w.txtWordCount->Text(), QString::number(kWords.size()));
    QVERIFY(w.pnlBonusScore->Visible());
    QCOMPARE(w.pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  10"));
    RichTextBox& outline = *w.txtSkeleton;
    QString masked = kVerse + u' ';
    for (QChar& c : masked)
        if (c.isLetter()) c = u'-';
    QCOMPARE(outline.Text(), masked);
    clsWordTrace* leftOut = traceOf(QStringLiteral("righteousness"));
    QVERIFY(leftOut);
    QCOMPARE(leftOut->Index(), int16_t(0));
    const int rightPos = positionOf(kWords.size() - 1);
    QCOMPARE(colourOf(outline, rightPos, 13), kDarkBlue);
    for (const QString& word : kWords.mid(0, kWords.size() - 1)) {
        QVERIFY(traceOf(word));
        QVERIFY2(traceOf(word)->Index() == word.size(), qPrintable(word));
    }
    // The first bonus word, in verse order, is green.
    QCOMPARE(colourOf(outline, 0, 7), kGreen);
    QCOMPARE(colourOf(outline, 8, 3), kBlack);
    QVERIFY(w.pnlReady->Visible());
    click(w.cmdPlay);
    QVERIFY(w.Timer1->Enabled());
    QVERIFY(hasFocus(w.txtWord));

    // The bonus word traced along its path and entered by a right click: the bonus becomes 20.
    const clsWordTrace& blessed = *traceOf(QStringLiteral("Blessed"));
    for (int i = 1; i <= blessed.Index(); ++i) click(boxAt(blessed, i));
    QCOMPARE(w.txtWord->Text(), QStringLiteral("BLESSED"));
    click(boxAt(blessed, blessed.Index()), Qt::RightButton);
    QCOMPARE(w.pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  20"));
    QVERIFY(message(w).startsWith(QStringLiteral("BLESSED = ")));
    const int blessedScore = message(w).section(u' ', 2).toInt();
    QCOMPARE(w.lblScore->Caption().toInt(), blessedScore);
    QCOMPARE(outline.Text().left(8), QStringLiteral("Blessed "));
    QCOMPARE(colourOf(outline, 0, 7), kBlack);
    QCOMPARE(colourOf(outline, 8, 3), kGreen); // 'are' now
    shot(QStringLiteral("memorize-in-play.png"));

    // Another word, not the bonus word: back to 10.
    enter(QStringLiteral("thirst"));
    QCOMPARE(w.pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  10"));
    QVERIFY(message(w).startsWith(QStringLiteral("thirst = ")));
    QCOMPARE(w.txtWordsFound->Text(), QStringLiteral("2"));
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("9")); // 5 + 4 points

    // A word that is not in the verse.
    enter(QStringLiteral("mercy"));
    QCOMPARE(message(w), QStringLiteral("Invalid Word"));
    QCOMPARE(w.txtWordsFound->Text(), QStringLiteral("2"));
    click(w.picBackground, Qt::RightButton, background(w));

    // A letter bought for three points: the first letter of a word not found yet.
    click(w.cmdBonus);
    QVERIFY(w.cmdBuyLetter->Enabled());
    QCOMPARE(w.cmdExtraTime->Caption(), QStringLiteral("10 Seconds  :  2 point"));
    click(w.cmdBuyLetter);
    QCOMPARE(w.lblBonus->Caption(), QStringLiteral("6"));
    const QString bought = gBonus->BuyWord();
    QVERIFY(kWords.contains(bought));
    QVERIFY(bought != QStringLiteral("Blessed") && bought != QStringLiteral("thirst"));
    QCOMPARE(w.txtWord->Text().toUpper(), bought.left(1).toUpper());
    click(w.picBackground, Qt::RightButton, background(w));

    // The word left out of the board, typed: accepted, and it stays dark blue.
    enter(QStringLiteral("righteousness"));
    QCOMPARE(w.txtWordsFound->Text(), QStringLiteral("3"));
    QCOMPARE(outline.Text().mid(rightPos), QStringLiteral("righteousness "));
    QCOMPARE(colourOf(outline, rightPos, 13), kDarkBlue);

    // The clock runs out: the verse revealed, the missed words red and listed in verse order.
    w.mlStartTime -= gGrid->TimeLimit() + 10;
    QTRY_COMPARE_WITH_TIMEOUT(w.lblTime->Caption(), QStringLiteral("00:00"), 2000);
    QVERIFY(!w.txtWord->Enabled());
    QVERIFY(w.pnlWordsNotFound->Visible());
    QCOMPARE(outline.Text(), kVerse + u' ');
    const QStringList found{"Blessed", "thirst", "righteousness"};
    QStringList missed;
    for (int i = 0; i < kWords.size(); ++i) {
        const bool wasFound = found.contains(kWords[i]);
        if (!wasFound) missed << kWords[i];
        const int expected = kWords[i] == QStringLiteral("righteousness") ? kDarkBlue : wasFound ? kBlack : kRed;
        QVERIFY2(colourOf(outline, positionOf(i), int(kWords[i].size())) == expected, qPrintable(kWords[i]));
    }
    QCOMPARE(entries(*w.lstWordsNotFound), missed);
    shot(QStringLiteral("memorize-reveal.png"));

    // OK: the high-score window of the memorisation game takes the player's name.
    bool nameAsked = false;
    whenShown(QStringLiteral("frmHighScores"), [&](QWidget* window) {
        auto* scores = static_cast<frmHighScores*>(window);
        nameAsked = scores->pnlHighScore->Visible();
        QTRY_VERIFY(hasFocus(scores->txtPlayerName));
        scores->txtPlayerName->setText(QString());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ruth"));
        click(scores->cmdHighScore);
        click(scores->lblcmdOKClick);
    });
    click(w.cmdOK);
    QVERIFY(nameAsked);
    QCOMPARE(mFolder->query("SELECT GameName || '/' || PlayerName || '/' || Score FROM HighScores"),
             QStringList{w.pnlGameName->Caption() + QStringLiteral(" - Memorize/Ruth/") + w.lblScore->Caption()});
    QVERIFY(!w.pnlWordsNotFound->Visible());
    QVERIFY(!w.pnlTimer->Visible());
    QVERIFY(w.focusWidget() == w.cmdMemorize || w.cmdMemorize->isAncestorOf(w.focusWidget()));

    // A word search afterwards searches with the whole vocabulary of the selected books again.
    w.chkStopShowing->setValue(true);
    click(w.cmdStart);
    QStringList vocabulary = kjvWordsOf(bookRange(40, 43));
    for (char c = 'a'; c <= 'z'; ++c) vocabulary << QString(QChar(c));
    vocabulary.sort(Qt::CaseInsensitive);
    QStringList wordList = mFolder->wordList();
    wordList.sort(Qt::CaseInsensitive);
    QCOMPARE(wordList, vocabulary);
    QVERIFY(gGrid->mWordTraces.Count() > 0);
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i)
        QVERIFY(vocabulary.contains(gGrid->mWordTraces.Item(i)->Word(), Qt::CaseInsensitive));
    QVERIFY(w.Timer1->Enabled());
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
    QVERIFY(mFolder->logText().isEmpty());
    click(w.cmdStop);
    mProgram.reset();
}

QTEST_MAIN(TestMemorizeGame)
#include "tst_MemorizeGame.moc"
