#pragma once
// The bonus account of a game: points earned by the words the player enters,
// spent in the main window's bonus panel on ten more seconds, one more letter
// of a word not yet found, or the display of the boxes that no remaining word
// uses. It also switches the player's tracing on and off for the engine and
// replays a word's path on the board.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "Client.h"
#include "Utilities.h"

class MainWindow;
class clsWordTrace;
class clsWordTraces;

class clsBonus {
public:
    // What the account uses beyond the main window's controls and the
    // engine's board: the traces of the game's words, the player's trace,
    // the engine's tracing switch and its random word not yet found, and the
    // main window's mouse press on the board background. Every link is set.
    struct Links {
        std::function<clsWordTraces&()> WordTraces;
        std::function<clsWordTrace&()> WordTrace;
        std::function<void(bool OnOff)> setWordTrace;
        std::function<QString()> RandomWord;
        std::function<void(int16_t Button, int16_t Shift, float X, float Y)> picBackground_MouseDown;
    };

    // Captions the three bonus buttons of the engine's main window, which
    // must exist by then; the prices are those of the word search.
    explicit clsBonus(Links links);

    // Points raised by Value; beyond 32767 the caller gets 6.
    void Add(int16_t Value);
    void BonusCost(int16_t ExtraTime, int16_t BuyLetter, int16_t UnusedLetters);
    // Without a word: a purchase of one more letter of the bought word (a
    // random unfound word when none is chosen). With one: the whole path of
    // that word, free of charge.
    void BuyLetter(const std::optional<QString>& HighLightWord = std::nullopt);
    void setBuyWord(const QString& value);
    QString BuyWord() const { return mBuyWord; }
    void ExtraTime();
    int16_t Points() const { return mPoints; }
    void setPoints(int16_t value);
    void SearchBonusCost() { BonusCost(1, 2, 5); }
    void MemorizeBonusCost() { BonusCost(2, 3, 10); }
    void UnusedLetters();
    // The word's length less 2, at least 0.
    int16_t WordBonus(const QString& Word) const;
    void BonusOff() { setPoints(0); }
    // Opens the bonus panel for that many clock ticks.
    void setBonusOn(int32_t Seconds);
    int16_t VersionInt() const { return 100; }
    QString VersionStr() const;
    // One tick of the game clock: the open panel closes when its count runs out.
    void BonusCountDown();
    void WordTraceOn();
    void WordTraceOff();

private:
    static MainWindow& window();
    clsWordTrace& BuyWordTrace() const;

    Links mLinks;
    int16_t mPoints = 0;
    int16_t mExtraTimeCost = 0;
    int16_t mBuyLetterCost = 0;
    int16_t mUnusedLettersCost = 0;
    int16_t mBonusTimeLeft = 0;
    QString mBuyWord;
    int16_t mLettersBought = 0;
    int16_t mBuyWordTraceIndex = 0;

    com::Ptr<Utilities::_clsSupport> mSupport;
};
