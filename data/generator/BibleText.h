#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Turning the OSIS entries of the SWORD modules into the plain text, words and
// letter distribution that Bibles.mdb delivers.
namespace bibletext {

// Whether the canonical titles of the Psalms ("A Psalm of David.") belong to
// the text. They are Scripture, so the word tables take them; a memorised
// verse does not.
enum class Titles { Canonical, None };

// The text of one OSIS entry (UTF-8) without its markup: footnotes and
// non-canonical titles are left out, word-level markup goes without a trace,
// and a structural element (a footnote, a poetry line, a paragraph) between
// two words separates them, though not from punctuation that follows. The
// name of God is printed in capitals ("LORD"), as the printed text has it.
// Runs of white space become one blank, the paragraph sign is dropped and the
// ligatures "Æ" and "æ" are written "Ae" and "ae" (Cæsar must give the word
// Caesar, not "C" and "sar"). Text after the end of a book (the WEB appends
// its glossary to the last verse) is not part of it.
std::string plainText(std::string_view osis, Titles titles);

inline bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether text from i on is an apostrophe (ASCII or typographic) and a "t"
// that ends its letter run: the run before it is half of a contraction.
inline bool startsContractionEnding(std::string_view text, std::size_t i)
{
    std::string_view rest = text.substr(i);
    if (rest.starts_with('\''))
        rest.remove_prefix(1);
    else if (rest.starts_with("\u2019"))
        rest.remove_prefix(3);
    else
        return false;
    return !rest.empty() && (rest[0] == 't' || rest[0] == 'T') && (rest.size() == 1 || !isAsciiLetter(rest[1]));
}

// Calls word(std::string_view run, bool inName) for every run of ASCII
// letters of text. inName tells a run joined by hyphens to a capitalised one
// ("jesus" in "Bar-jesus", "el" in "Beth-el"): part of a name, not the word
// written in lower case. The run before the "'t" of a contraction ("don" in
// "don't", "can" in "can't") is no word and is left out; the "t" is a run of
// its own, as the "s" of "God's".
template <typename F>
void forEachWord(std::string_view text, F&& word)
{
    std::size_t start = 0;
    bool capitalised = false;  // the compound the current run belongs to
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isAsciiLetter(text[i]))
            continue;
        if (i > start) {
            const bool joined = start > 1 && text[start - 1] == '-' && isAsciiLetter(text[start - 2]);
            const bool inName = joined && capitalised;
            capitalised = inName || (text[start] >= 'A' && text[start] <= 'Z');
            if (!startsContractionEnding(text, i))
                word(text.substr(start, i - start), inName);
        }
        start = i + 1;
    }
}

// Counts the letters A..Z of a text without regard to case.
using LetterCounts = std::array<std::uint64_t, 26>;
void countLetters(std::string_view text, LetterCounts& counts);

// Row k holds the share of the letters 1..k of all counted letters in units
// of 1/10000, rounded; so the rows never decrease and the last is 10000.
// All zero when nothing was counted.
std::array<int, 26> cumulativeRanges(const LetterCounts& counts);

}  // namespace bibletext
