#include "BibleText.h"

#include <algorithm>

namespace bibletext {
namespace {

struct Tag {
    std::string_view name;
    std::string_view attributes;
    bool closing = false;
    bool empty = false;  // <x/>
};

// tag is the text between '<' and '>'.
Tag parseTag(std::string_view tag)
{
    Tag t;
    if (!tag.empty() && tag.front() == '/') {
        t.closing = true;
        tag.remove_prefix(1);
    }
    if (!tag.empty() && tag.back() == '/') {
        t.empty = true;
        tag.remove_suffix(1);
    }
    const std::size_t end = std::min(tag.find_first_of(" \t\r\n"), tag.size());
    t.name = tag.substr(0, end);
    t.attributes = tag.substr(end);
    return t;
}

bool hasAttribute(const Tag& t, std::string_view attribute)
{
    return t.attributes.find(attribute) != std::string_view::npos;
}

// Elements whose content is not read as text.
bool skipsContent(const Tag& t, Titles titles)
{
    if (t.name == "note")
        return true;
    if (t.name == "title")
        return titles == Titles::None || !hasAttribute(t, "canonical=\"true\"");
    return false;
}

// Elements that stand between words; the word-level ones (w, transChange,
// divineName, q, seg, foreign, ...) sit inside words too ("give</w>n").
bool separatesWords(std::string_view name)
{
    static constexpr std::string_view names[] = {
        "note", "title", "l", "lg", "lb", "p", "div", "chapter", "milestone",
        "list", "item", "speaker", "table", "row", "cell", "head",
    };
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Punctuation that follows a word without a blank: a footnote between the two
// must not leave one ("incomprehensible?").
bool startsWithClosingPunctuation(std::string_view text)
{
    static constexpr std::string_view marks[] = {
        ".", ",", ";", ":", "?", "!", ")", "]", "\u2019", "\u201D", "\u2014", "\u2026",
    };
    return std::any_of(std::begin(marks), std::end(marks),
                       [text](std::string_view mark) { return text.starts_with(mark); });
}

bool endsBook(const Tag& t)
{
    return t.name == "div" && t.empty && hasAttribute(t, "type=\"book\"") && hasAttribute(t, "eID=");
}

// Appends the character reference or entity at text[i] ('&') and returns
// the index after it; an unknown one is kept as it stands.
std::size_t appendEntity(std::string_view text, std::size_t i, std::string& out)
{
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
    };
    for (const auto& [entity, c] : entities) {
        if (text.substr(i, entity.size()) == entity) {
            out += c;
            return i + entity.size();
        }
    }
    out += '&';
    return i + 1;
}

// Collapses white space to single blanks, trims, drops the paragraph sign and
// spells out the ligatures.
std::string normalise(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        const char c = text[i];
        if (rest.starts_with("\u00B6")) {  // ¶
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        if (rest.starts_with("\u00C6")) {  // Æ
            out += "Ae";
            ++i;
        } else if (rest.starts_with("\u00E6")) {  // æ
            out += "ae";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string plainText(std::string_view osis, Titles titles)
{
    std::string text;
    int skipDepth = 0;  // open elements inside the outermost skipped one
    bool separate = false;  // a word-separating element was passed
    // In the name of God, printed in capitals up to its possessive ending
    // ("LORD", "LORD’s").
    bool divineName = false;
    std::size_t i = 0;
    while (i < osis.size()) {
        const char c = osis[i];
        if (c == '<') {
            const std::size_t close = osis.find('>', i);
            if (close == std::string_view::npos)
                break;
            const Tag tag = parseTag(osis.substr(i + 1, close - i - 1));
            i = close + 1;
            if (skipDepth > 0) {
                if (!tag.empty)
                    skipDepth += tag.closing ? -1 : 1;
            } else if (endsBook(tag)) {
                break;
            } else if (!tag.closing && !tag.empty && skipsContent(tag, titles)) {
                skipDepth = 1;
            } else if (tag.name == "divineName" && !tag.empty) {
                divineName = !tag.closing;
            }
            separate = separate || separatesWords(tag.name);
        } else if (skipDepth > 0) {
            ++i;
        } else {
            if (separate && !startsWithClosingPunctuation(osis.substr(i)))
                text += ' ';
            separate = false;
            if (c == '&') {
                i = appendEntity(osis, i, text);
            } else {
                divineName = divineName && isAsciiLetter(c);
                text += divineName && c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
                ++i;
            }
        }
    }
    return normalise(text);
}

void countLetters(std::string_view text, LetterCounts& counts)
{
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z')
            ++counts[c - 'A'];
        else if (c >= 'a' && c <= 'z')
            ++counts[c - 'a'];
    }
}

std::array<int, 26> cumulativeRanges(const LetterCounts& counts)
{
    std::uint64_t total = 0;
    for (const std::uint64_t n : counts)
        total += n;
    std::array<int, 26> ranges{};
    if (total == 0)
        return ranges;
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        sum += counts[k];
        // Rounded to the nearest, halves up, in integers.
        ranges[k] = static_cast<int>((sum * 20000 + total) / (2 * total));
    }
    return ranges;
}

}  // namespace bibletext
