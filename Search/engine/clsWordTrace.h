#pragma once
// One traced word: its letters and the path of letter boxes that spells it.
// The player's trace draws itself on the board while Highlight is on and then
// takes only steps along the enabled search directions; the word search uses
// a trace with Highlight off as its working path.
#include <QString>
#include <array>
#include <cstdint>

class clsWordTrace {
public:
    // The longest path a trace holds.
    static constexpr int16_t MaxLength = 50;

    // Appends box (x, y) with its letter; a highlighted trace refuses a step
    // that is not to a neighbour along an enabled direction. Nothing happens
    // once the trace holds MaxLength boxes.
    void AddCharacter(const QString& Character, int16_t x, int16_t y);
    // Copies this trace into CopyOfWord through its setters; nothing is drawn.
    // An error is reported and leaves the target as far as it was copied.
    void Copy(clsWordTrace& CopyOfWord) const;
    // Column and row of letter i (1..MaxLength): 9 outside, and a value
    // outside 0..255 raises 6.
    int16_t HistogramX(int16_t i) const;
    void setHistogramX(int16_t i, int16_t value);
    void setHistogramY(int16_t i, int16_t value);
    int16_t HistogramY(int16_t i) const;
    // Stored without a check.
    void setIndex(int16_t value) { mIndex = value; }
    int16_t Index() const { return mIndex; }
    // Empties the trace; a highlighted one unmarks its boxes, last first.
    void Reset();
    void SubLastLetter();
    // Removes box (x, y) when it is the last box of the path.
    void Subtract(int16_t x, int16_t y);
    void setWord(const QString& value) { mWord = value; }
    QString Word() const { return mWord; }
    bool Highlight() const { return mHighlight; }
    void setHighlight(bool value) { mHighlight = value; }

private:
    static std::size_t slot(int16_t i);

    QString mWord;
    int16_t mIndex = 0;
    std::array<uint8_t, MaxLength> mHistogramX{};
    std::array<uint8_t, MaxLength> mHistogramY{};
    bool mHighlight = false;
};
