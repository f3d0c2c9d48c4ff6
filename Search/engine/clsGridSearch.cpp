// The word-search build: the window set-up, the random board and the search
// of the board for every word of the vocabulary, each found word recorded
// once with the first path that spells it; and the estimate of a search's
// work that the difficulty is derived from.
#include <QDateTime>
#include <QElapsedTimer>

#include "Events.h"
#include "GameClock.h"
#include "MainWindow.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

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
            step([&] { w.selectBooksWindow().RebuildWordList(); });
    }
    PreviousGameSelected = mGameSelected;
    return true;
}

void clsGrid::FindWords(const rt::Variant& StepValue)
{
    bool ExitFlag = false;
    bool wordListOpened = false;
    const bool search = mGameSelected == gdSearch();
    const auto watched = [&] { return rt::Watches{{QStringLiteral("ExitFlag"), ExitFlag}}; };
    // The counter shows the words found so far, at most once a screen frame:
    // setting a text box costs more than the search of a start box.
    QElapsedTimer sinceShown;
    const auto showCount = [&] {
        if (search && frmGrid->txtWordCount->Text().toLongLong() != mSearch.counted)
            frmGrid->txtWordCount->setText(QString::number(mSearch.counted));
    };
    QString table, index;
    try {
        const int16_t s = StepValue.isMissing() ? int16_t(1) : StepValue.toInt16();
        if (search || (mGameSelected == 11 && !AllowDuplicates)) {
            table = QStringLiteral("WordsFound");
            index = QStringLiteral("PrimaryKey");
        } else if (mGameSelected == 11) {
            table = QStringLiteral("WordsFoundDuplicates");
            index = QStringLiteral("Duplicates");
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

        mSearch.vocabularyWord.emplace(mtbWordList.Fields("Word"));
        // Only WordsFound has a unique index.
        mSearch.unique = table == u"WordsFound";
        mSearch.stored.clear();
        mSearch.found.clear();
        mSearch.counted = 0;
        mSearch.length = 0;
        for (int x = 0; x <= 11; ++x)
            for (int y = 0; y <= 11; ++y) {
                const QString& letter = Letters(x, y);
                mSearch.board[std::size_t(x)][std::size_t(y)] = letter.size() == 1 ? letter.at(0).unicode() : u' ';
            }
        bool going = true;
        for (int16_t x = 1; x <= 10 && going; x = int16_t(x + s))
            for (int16_t y = 1; y <= 10; y = int16_t(y + s)) {
                frmGrid->pnlStatus->setFloodPercent((x - 1) * 10 + y);
                Find(x, y);
                if (!sinceShown.isValid() || sinceShown.elapsed() >= forms::kFrameMs) {
                    showCount();
                    sinceShown.start();
                }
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
    mSearch.vocabularyWord.reset();
    mSearch.stored.clear();
    exitStep([&] { showCount(); });
    if (wordListOpened) exitStep([&] { mtbWordList.Close(); });
    // What was found is kept, also when the build was stopped or failed
    // elsewhere; words that could not all be written are given up whole, so
    // that the game never holds a word its table lacks.
    mSearch.notStored = !table.isEmpty() && !StoreFoundWords(table, index);
    if (mSearch.notStored)
        exitStep([&] {
            mWordTraces.RemoveAll();
            mSearch.counted = 0;
            if (search)
                for (int x = 1; x <= 10; ++x)
                    for (int y = 1; y <= 10; ++y) BoxUsage(x, y) = 0;
            showCount();
        });
    mSearch.found.clear();
    if (search) exitStep([&] { frmGrid->pnlStatus->setVisible(false); });
}

bool clsGrid::StoreFoundWords(const QString& table, const QString& index)
{
    // The walk yields and other windows write meanwhile; the table is
    // emptied and written here, after it, in one transaction with no yield
    // in it, so that the transaction holds the build's rows alone and a
    // rollback undoes nothing of theirs.
    bool inTransaction = false;
    bool opened = false;
    std::optional<rt::Error> failure;
    try {
        gDatabase.BeginTrans();
        inTransaction = true;
        gDatabase.Execute(QStringLiteral("DELETE * FROM ") + table, dao::dbDenyWrite);
        mtbWordsFound = gDatabase.OpenRecordset(table, dao::dbOpenTable);
        opened = true;
        mtbWordsFound.setIndex(index);
        dao::Field word = mtbWordsFound.Fields("Word");
        // The walk found each word of a table that keeps words once only once.
        for (const rt::Variant& found : mSearch.found) {
            mtbWordsFound.AddNew();
            word = found;
            mtbWordsFound.Update();
        }
        mtbWordsFound.Close();
        opened = false;
        gDatabase.CommitTrans();
        return true;
    } catch (const rt::Error& e) {
        failure = e;
    }
    // Given up before the report shows, which waits for the player: until
    // then the transaction would keep every other copy from writing.
    if (opened) rt::resumeNext([&] { mtbWordsFound.Close(); });
    if (inTransaction) rt::resumeNext([&] { gDatabase.Rollback(); });
    // Part of the build's exit steps.
    ReportError(*failure, QStringLiteral("FindWords"), {{QStringLiteral("ExitFlag"), true}});
    return false;
}

void clsGrid::Find(int16_t x, int16_t y)
{
    SearchState& S = mSearch;
    const char16_t letter = S.board[std::size_t(x)][std::size_t(y)];
    if (letter == u' ') return;
    S.word[std::size_t(S.length)] = letter;
    S.x[std::size_t(S.length)] = uint8_t(x);
    S.y[std::size_t(S.length)] = uint8_t(y);
    ++S.length;
    bool blanked = false;
    bool ContinueSearch = false; // a word ended on this box and the walk goes on from it
    int16_t Increment = 0;       // the direction being tried
    try {
        const QStringView word(S.word.data(), S.length);
        if (mtbWordList.SeekText(u"=", word)) {
            FoundWord();
            ContinueSearch = true;
        }
        // Go on while some vocabulary word begins with the path's letters:
        // longer words from the same box first (SIN, then SING).
        if (mtbWordList.SeekText(u">=", word)
            && S.vocabularyWord->StartsWith(word, Qt::CaseInsensitive)) {
            S.board[std::size_t(x)][std::size_t(y)] = u' ';
            blanked = true;
            static constexpr int dx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
            static constexpr int dy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
            for (Increment = 1; Increment <= 8; ++Increment)
                if (SearchDirections[std::size_t(Increment)])
                    Find(int16_t(x + dx[Increment]), int16_t(y + dy[Increment]));
        }
    } catch (const rt::Error& e) {
        // A found word's boxes are counted in FoundWord, and every call
        // shortens its own path in a step that cannot fail: this call's i,
        // SkipTrimWord and ExitFlag never leave 0 and False.
        ReportError(e, QStringLiteral("Find"),
                    {{QStringLiteral("i"), int16_t(0)},
                     {QStringLiteral("StoreLetter"), blanked ? QString(QChar(letter)) : QString()},
                     {QStringLiteral("Word"), QString(reinterpret_cast<const QChar*>(S.word.data()), S.length)},
                     {QStringLiteral("ContinueSearch"), ContinueSearch}, {QStringLiteral("SkipTrimWord"), false},
                     {QStringLiteral("Increment"), Increment}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y},
                     {QStringLiteral("ExitFlag"), false}});
    }
    // The box is free again and the path one box shorter.
    S.board[std::size_t(x)][std::size_t(y)] = letter;
    --S.length;
}

void clsGrid::FoundWord()
{
    SearchState& S = mSearch;
    const QChar* letters = reinterpret_cast<const QChar*>(S.word.data());
    // Found before along another path: the first path stands.
    if (S.unique && S.stored.contains(QString::fromRawData(letters, S.length))) return;
    // The row is written when the walk is done; the word as the vocabulary writes it.
    S.found.push_back(S.vocabularyWord->Value());
    if (S.unique) S.stored.insert(QString(letters, S.length));
    // The trace holds what a trace can hold of the path.
    const int16_t n = int16_t(std::min<int>(S.length, clsWordTrace::MaxLength));
    mWordTrace.Reset();
    mWordTrace.setWord(QString(letters, n));
    mWordTrace.setIndex(n);
    for (int16_t i = 1; i <= n; ++i) {
        mWordTrace.setHistogramX(i, S.x[std::size_t(i - 1)]);
        mWordTrace.setHistogramY(i, S.y[std::size_t(i - 1)]);
    }
    if (mGameSelected == gdSearch()) {
        ++S.counted;
        for (int16_t i = 1; i <= mWordTrace.Index(); ++i) {
            int16_t& usage = BoxUsage(mWordTrace.HistogramX(i), mWordTrace.HistogramY(i));
            usage = rt::add16(usage, 1);
        }
    }
    mWordTraces.Add(mWordTrace, AllowDuplicates);
    mWordTrace.Reset();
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
