#pragma once
// The game grid engine: the board model of 100 letter boxes, the state of
// both games and the game options. One instance for the whole run (gGrid);
// it is handed the main window by Initialize and drives its controls.
//
// The implementation is split by topic: clsGrid.cpp (life cycle and modes),
// Drawing, Letters, Designs, Search (the word-search build), Play (tracing,
// validation, scoring), Game (start and stop), Verse (choice and words),
// Placement (the verse in the board), Outline (the verse outline and its
// reveal), Messages, Options.
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Checked.h"
#include "Client.h"
#include "ErrorReport.h"
#include "Recordset.h"
#include "Utilities.h"
#include "Variant.h"
#include "clsBonus.h"
#include "clsWordTrace.h"
#include "clsWordTraces.h"

class MainWindow;

// One board array indexed (x, y), x the column and y the row, 0..11 each:
// the board proper is 1..10, the ring 0 and 11 around it. An index outside
// raises 9, as an array of the original did.
template <class T>
class BoardArray {
public:
    T& operator()(int x, int y)
    {
        check(x, y);
        return mCells[std::size_t(x)][std::size_t(y)];
    }
    const T& operator()(int x, int y) const
    {
        check(x, y);
        return mCells[std::size_t(x)][std::size_t(y)];
    }

private:
    static void check(int x, int y)
    {
        if (x < 0 || x > 11 || y < 0 || y > 11) rt::raise(rt::errSubscriptOutOfRange);
    }
    std::array<std::array<T, 12>, 12> mCells{};
};

class clsGrid {
    friend struct clsGridTestAccess;
    friend struct clsGridGameTestAccess;

public:
    clsGrid();
    ~clsGrid();
    clsGrid(const clsGrid&) = delete;
    clsGrid& operator=(const clsGrid&) = delete;

    // Public variables.
    dao::Recordset mtbWordList;   // WordList, the vocabulary
    dao::Recordset mtbWordsFound; // WordsFound or WordsFoundDuplicates
    MainWindow* frmGrid = nullptr;
    clsWordTrace mWordTrace;   // the search's working path, in play the player's trace
    clsWordTraces mWordTraces; // one trace per word of the game

    // A letter of a verse word: A to Z and a to z only.
    static bool isVerseLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

    // The members in their published order.
    int32_t ComputerSpeed() const { return mComputerSpeed; }
    void setComputerSpeed(int32_t S);
    int16_t BaseTimeLimit() const { return 180; }
    int16_t BonusScore() const;
    void setBonusScore(int16_t value);
    int16_t BonusSequence() const { return mBonusSequence; }
    void setBonusSequence(int16_t value) { mBonusSequence = value; }
    void BoxClick(int16_t Index);
    void CheckCustomGrid();
    int16_t GameMode() const { return mGameMode; }
    int16_t GameSelected() const { return mGameSelected; }
    int16_t gdPlay() const { return 0; }
    int16_t gdEdit() const { return 1; }
    int16_t gdResetUnusedBoxes() const { return 14; }
    int16_t gdSearch() const { return 10; }
    int16_t gdShowUnusedBoxes() const { return 13; }
    int16_t MaxReductionFactor() const { return 12; }
    void OptionDefaultsLoad();
    QString GridGameName() const;
    bool GridSearchDirection(int16_t Index) const;
    void setHighScorePlayer(const QString& name) { mHighScorePlayer = name; }
    QString HighScorePlayer() const { return mHighScorePlayer; }
    void setGridSearchDirection(int16_t Index, bool value);
    int16_t MaxCols() const { return 10; }
    int16_t MaxRows() const { return 10; }
    // The next bonus word of the memorisation game, coloured green in the outline.
    void MemorizeBonusWordNew();
    int16_t MemorizeReductionFactor() const { return mMemorizeReductionFactor; }
    void MemorizeStart();
    void Message(const QString& Display, int16_t TimeLength);
    void MessageCountDown();
    void MessageOff();
    void CategoriesSave(QStringList& Categories);
    void CategoriesLoad(QStringList& Categories);
    void setMemorizeReductionFactor(int16_t value);
    QString RandomWord();
    void OptionDefaultsSave();
    // The built-in options, as at the first run (the speed measured or its
    // default), in use at once and then stored; a store that cannot be
    // written raises its error after they are in use.
    void OptionDefaultsRestore();
    bool RestoreDefaultsRequest() const { return mRestoreDefaultsRequest; }
    void setRestoreDefaultsRequest(bool value) { mRestoreDefaultsRequest = value; }
    int32_t Score() const;
    void SearchStart();
    bool ShowVerse() const { return mShowVerse; }
    void setShowVerse(bool value) { mShowVerse = value; }
    void StopSearch();
    int16_t TimeMax() const { return mTimeMax; }
    void setTimeMax(int16_t value) { mTimeMax = value; }
    bool ValidSearchDirection(const rt::Variant& Index) const;
    int16_t TimeLimit() const { return mTimeLimit; }
    void setTimeLimit(int16_t Seconds) { mTimeLimit = Seconds; }
    void GameStop();
    void GameStart();
    void FindWords(const rt::Variant& StepValue = rt::Variant::missing());
    int16_t gdInverse() const { return 9; }
    int16_t gdSave() const { return 1; }
    int16_t gdTransparentOn() const { return 7; }
    int16_t gdTransparentOff() const { return 8; }
    void InitBibleVersions();
    void InitGridProperties();
    // Both names may be changed by the call (the file taken, with its folder).
    void Load(QString& GridFileName, QString& PictureFileName, std::optional<bool> SkipDialog = std::nullopt);
    void ModifyAllSquares(const QString& Command);
    void GridClear(const rt::Variant& Fill = rt::Variant::missing());
    int16_t gdHighlightOn() const { return 5; }
    int16_t gdHighLightOff() const { return 6; }
    void GridCoord(int16_t Index, int16_t& x, int16_t& y) const;
    int16_t GridIndex(int16_t x, int16_t y) const;
    bool Initialize(MainWindow& ThisForm);
    // Row selects the column x and Col the row y; a missing one selects 1..10.
    void Mirror(const rt::Variant& Row = rt::Variant::missing(), const rt::Variant& Col = rt::Variant::missing(),
                const rt::Variant& Command = rt::Variant::missing());
    void SaveDelete(int16_t Command);
    void SelectBooks();
    QString BiblePrefix() const;
    void TabChange();
    int16_t VersionInt() const { return 100; }
    QString VersionStr() const;
    // Marks Word placed (LoadingGrid, during the build) or found (in play) and
    // rebuilds the verse outline; in play it also keeps the score bonus.
    void MemorizeDisplayVerseWord(QString Word, bool LoadingGrid);
    int16_t gdVisible() const { return 2; }
    bool WordTrace() const { return mbWordTrace; }
    void setWordTrace(bool value) { mbWordTrace = value; }
    void WordValidate(const QString& Word);

private:
    // The error road of every handler: report, then go on.
    void ReportError(const rt::Error& error, const QString& procedure, const rt::Watches& watched = {});
    // A progress bar's value: part of whole as a whole percent, halves to the even one.
    static int BarPercent(double part, double whole);
    Utilities::_clsControlActions* ControlActions();
    QString DesignName(const QString& pathName);

    // Options: the measurement request, then the measured speed or its default.
    void MeasureComputerSpeed();

    // Board drawing.
    void GridLine(int16_t Row, int16_t Alignment, bool BlankFlag, const QString& Text, BoardArray<QString>& letters,
                  BoardArray<bool>& flags);

    // Letters.
    void InitDistribution(const QString& TableName);
    QString RandomLetter(bool ResetQ);

    // Designs and pictures.
    void LoadListBoxes();
    void GridDataApply(const QString& GridData);
    QString GridDataBuild() const;
    void BackgroundPictureLoad(const QString& fileName);

    // Word-search build.
    int32_t SearchTreeSize(int16_t length, bool StartFlag, bool FourDirections) const;
    // False when a build was running already: it has been asked to stop instead.
    bool PrepareGameDisplay();
    void Find(int16_t x, int16_t y);
    Utilities::_clsMultiTask* MultiTaskObject();

    // Play.
    int16_t WordScore(const QString& Word) const;
    int16_t RandomWordIndex();

    // Verse words: without Text a verse drawn from the chosen categories, with
    // it the split of that text only (the in-grid messages).
    void MemorizeGetVerseWords(const std::optional<QString>& Text = std::nullopt);

    // What MemorizeStart does between the window's set-up and the game start:
    // the draw, the placement, the first bonus word and the filler letters.
    void MemorizeBuild();

    // Verse placement.
    void MemorizeGridLoad();
    void MemorizeLoadWordCombinations(const QString& Word);
    void MemorizeDirectionsReduce(const QString& Word, bool AllEmptyFlag);
    void MemorizeDirectionsRestore();

    // Verse outline.
    void MemorizeSelectVerseWord(int32_t Index);
    void MemorizeHighlightVerse();

    // In-grid messages.
    void InitLoadGridMessages();
    void StoreLoadGridMessage(const QString& Text, int16_t Index);
    void DisplayLoadGridMessage(int16_t Index, int16_t Alignment, bool BlankFlag, int16_t StepValue,
                                int16_t LineNumber, BoardArray<QString>& letters, BoardArray<bool>& flags);
    void ShowLoadGridMessage(int16_t Index, int16_t Alignment, bool BlankFlag, int16_t StepValue,
                             int16_t LineNumber);
    void DissolveBoxes(bool OnOff, const BoardArray<QString>& Source);
    void DissolveLoadGridMessage(int16_t Alignment, std::optional<int16_t> Index = std::nullopt);
    void TimedLoadGridMessage();

    // The board model.
    BoardArray<QString> Letters;
    BoardArray<bool> BoxVisible;
    BoardArray<bool> BoxHighlight;
    BoardArray<bool> BoxTransparent;
    BoardArray<int16_t> BoxUsage;

    int16_t mGameMode = 0;
    int16_t mGameSelected = 0;
    int16_t PreviousGameSelected = 0;
    QString CustomGridsPath;

    // Letters.
    QStringList BibleAbbreviations;
    std::array<int16_t, 27> Distribution{};
    float MaxFrequency = 0;
    bool mLastLetterQ = false;

    // Options.
    std::array<bool, 9> SearchDirections{}; // 1..8
    std::array<bool, 9> SearchDirectionsSaved{}; // the player's, while a placement narrows them
    int32_t mComputerSpeed = 0;
    int16_t mMemorizeReductionFactor = 0;
    int32_t MaxBuildEffort = 0;
    int16_t mBonusSequence = 0;
    int16_t mTimeLimit = 0;
    int16_t mTimeMax = 0;
    bool mShowVerse = false;
    float mBonusScore = 0;
    QString mHighScorePlayer;
    bool mRestoreDefaultsRequest = false;

    // Verse game.
    QStringList ChosenCategories;
    QStringList ScriptureWords;
    QStringList ScriptureWordsOriginalOrder;
    QStringList ScriptureWordsPunct;
    QList<bool> ScriptureWordsPrinted;
    QString CurrentVerseName;
    bool NoWordsFound = false;
    bool AllowDuplicates = false;
    int16_t mnBonusWordIndex = 0;
    clsWordTraces VerseTraces; // one per verse word in placement order; Index 0: left out of the board
    // Nanoseconds the last placement spent in FindWords, for timing the build.
    int64_t PlacementSearchTime = 0;

    // Game state.
    bool mbTimerOn = false;
    dao::Recordset mtbUserWordsFound;
    bool mbWordTrace = false;
    // The working state of the board search (FindWords and Find): the board
    // as plain characters, whose boxes on the path are blanked; the path's
    // letters and boxes; the words found already when the table keeps each
    // word once (its first path stands); the rows to write when the walk is
    // done; the words counted for the counter shown at the next yield;
    // whether the last build's words could not be stored.
    struct SearchState {
        std::array<std::array<char16_t, 12>, 12> board{};
        std::array<char16_t, 100> word{}; // a path never holds a box twice
        std::array<uint8_t, 100> x{}, y{};
        int length = 0;
        bool unique = false;
        QSet<QString> stored;
        std::vector<rt::Variant> found;
        int32_t counted = 0;
        bool notStored = false;
        std::optional<dao::Field> vocabularyWord;
    };
    SearchState mSearch;
    // Records the path's word as found (the row to write, the counts, the trace).
    void FoundWord();
    // Empties the found-word table and writes the found words to it; false
    // when they cannot all be written: nothing is written then, and the
    // failure is reported once the transaction is given up.
    bool StoreFoundWords(const QString& table, const QString& index);

    // Messages.
    // LoadGridMessage(1..15, 1..20) through MessageCell, which raises 9 outside.
    QString& MessageCell(int Index, int cell);
    std::array<std::array<QString, 21>, 16> LoadGridMessage{};
    int32_t LastLoadGridMessageTime = 0;
    int16_t MessageTimeLeft = 0;

    // Library objects, each made on its first use.
    com::Ptr<Utilities::_clsSupport> mSupport;
    com::Ptr<Utilities::_clsMultiTask> mMultiTask;
    com::Ptr<Utilities::_clsControlActions> mControlActions;
};
