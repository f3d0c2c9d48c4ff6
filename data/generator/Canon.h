#pragma once

#include <optional>
#include <string_view>

// The 66 books of the Protestant canon in Bible order: BookID k (1..66) is
// element k - 1. Names are the captions of the book-selection check boxes,
// at most 15 characters.
namespace canon {

struct Book {
    std::string_view osis;  // the book's OSIS name in the SWORD modules
    std::string_view name;
};

inline constexpr int BookCount = 66;

inline constexpr Book Books[BookCount] = {
    {"Gen", "Genesis"}, {"Exod", "Exodus"}, {"Lev", "Leviticus"}, {"Num", "Numbers"},
    {"Deut", "Deuteronomy"}, {"Josh", "Joshua"}, {"Judg", "Judges"}, {"Ruth", "Ruth"},
    {"1Sam", "1 Samuel"}, {"2Sam", "2 Samuel"}, {"1Kgs", "1 Kings"}, {"2Kgs", "2 Kings"},
    {"1Chr", "1 Chronicles"}, {"2Chr", "2 Chronicles"}, {"Ezra", "Ezra"}, {"Neh", "Nehemiah"},
    {"Esth", "Esther"}, {"Job", "Job"}, {"Ps", "Psalms"}, {"Prov", "Proverbs"},
    {"Eccl", "Ecclesiastes"}, {"Song", "Song of Solomon"}, {"Isa", "Isaiah"}, {"Jer", "Jeremiah"},
    {"Lam", "Lamentations"}, {"Ezek", "Ezekiel"}, {"Dan", "Daniel"}, {"Hos", "Hosea"},
    {"Joel", "Joel"}, {"Amos", "Amos"}, {"Obad", "Obadiah"}, {"Jonah", "Jonah"},
    {"Mic", "Micah"}, {"Nah", "Nahum"}, {"Hab", "Habakkuk"}, {"Zeph", "Zephaniah"},
    {"Hag", "Haggai"}, {"Zech", "Zechariah"}, {"Mal", "Malachi"},
    {"Matt", "Matthew"}, {"Mark", "Mark"}, {"Luke", "Luke"}, {"John", "John"},
    {"Acts", "Acts"}, {"Rom", "Romans"}, {"1Cor", "1 Corinthians"}, {"2Cor", "2 Corinthians"},
    {"Gal", "Galatians"}, {"Eph", "Ephesians"}, {"Phil", "Philippians"}, {"Col", "Colossians"},
    {"1Thess", "1 Thessalonians"}, {"2Thess", "2 Thessalonians"}, {"1Tim", "1 Timothy"},
    {"2Tim", "2 Timothy"}, {"Titus", "Titus"}, {"Phlm", "Philemon"}, {"Heb", "Hebrews"},
    {"Jas", "James"}, {"1Pet", "1 Peter"}, {"2Pet", "2 Peter"}, {"1John", "1 John"},
    {"2John", "2 John"}, {"3John", "3 John"}, {"Jude", "Jude"}, {"Rev", "Revelation"},
};

// The BookID of a book by its OSIS name; none for a book outside the canon.
inline std::optional<int> bookIdByOsis(std::string_view osis)
{
    for (int k = 0; k < BookCount; ++k)
        if (Books[k].osis == osis)
            return k + 1;
    return std::nullopt;
}

// The BookID of a book by its name; "Psalm" names a single psalm.
inline std::optional<int> bookIdByName(std::string_view name)
{
    if (name == "Psalm")
        return 19;
    for (int k = 0; k < BookCount; ++k)
        if (Books[k].name == name)
            return k + 1;
    return std::nullopt;
}

}  // namespace canon
