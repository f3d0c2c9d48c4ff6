// mkbibles VERSES_LIST OUTPUT
//
// Builds Bibles.mdb from the SWORD modules KJV and WEB: the translations, their
// word tables, book names and letter distributions, the delivered verses (from
// the list VERSES_LIST, text from the KJV) and the empty user and working
// tables. The file is written beside OUTPUT and renamed into place, so a failed
// run leaves no half file. The same input gives the same file, byte for byte.

#include "BibleText.h"
#include "Canon.h"
#include "Schema.h"

#include <sqlite3.h>

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The abbreviation does two jobs: it is the prefix of the translation's tables, and findModule
// uses it to find the SWORD module.
struct Translation {
    const char* abbreviation;  // the table prefix and the module's abbreviation
    const char* name;
};

// In the order of the translation list; the first is selected at start-up.
constexpr Translation Translations[] = {
    {"KJV", "King James Version"},
    {"WEB", "World English Bible"},
};

// The verses are memorised from the traditional text.
constexpr const char* VerseTranslation = "KJV";

// addWord drops words with fewer letters than this, so they never reach the word tables.
constexpr std::size_t MinWordLength = 3;
// writeVerses counts this in UTF-8 characters, not bytes; a longer verse fails the whole run.
constexpr std::size_t MaxVerseLength = 255;

// The defaulted <=> orders references by book, then chapter, then verse, so a Reference can be a
// key of std::set and std::map.
struct Reference {
    int book = 0;
    int chapter = 0;
    int verse = 0;
    auto operator<=>(const Reference&) const = default;
};

struct ListedVerse {
    std::string category;
    std::string name;  // the reference as the list writes it
    Reference reference;
};

// Every error is thrown as std::runtime_error; main catches it, removes the part file and exits
// with 1.
[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

// Strips blanks, tabs and carriage returns at both ends; a line holding only these gives the empty
// string.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// "Book C:V", the book by its name in the canon list.
Reference parseReference(const std::string& text)
{
    // The last blank splits the reference, so a book name with blanks stays whole: "Song of
    // Solomon 2:4" gives the book "Song of Solomon", the chapter "2" and the verse "4".
    const auto space = text.rfind(' ');
    const auto colon = text.find(':', space == std::string::npos ? 0 : space);
    if (space == std::string::npos || colon == std::string::npos)
        fail("not a reference \"Book C:V\": " + text);
    const auto book = canon::bookIdByName(text.substr(0, space));
    if (!book)
        fail("unknown book in: " + text);
    try {
        std::size_t used = 0;
        Reference r{*book, std::stoi(text.substr(space + 1, colon - space - 1)), 0};
        const std::string verse = text.substr(colon + 1);
        r.verse = std::stoi(verse, &used);
        // The verse part must be digits to its end, so "3:16a" is rejected.
        if (used != verse.size())
            fail("not a reference \"Book C:V\": " + text);
        return r;
    } catch (const std::logic_error&) {
        fail("not a reference \"Book C:V\": " + text);
    }
}

// Lines "Category | Reference"; blank lines and lines starting with '#' are
// comments.
std::vector<ListedVerse> readVerseList(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path);
    std::vector<ListedVerse> verses;
    std::string line;
    int number = 0;
    // number counts every line, comments and blank ones included, so an error names the line as it
    // stands in the file.
    while (std::getline(in, line)) {
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        // The first '|' splits the line, so a category cannot contain one: "Comfort | John 14:1"
        // gives the category "Comfort" and the name "John 14:1".
        const auto bar = content.find('|');
        if (bar == std::string::npos)
            fail(path + ":" + std::to_string(number) + ": expected \"Category | Reference\"");
        ListedVerse v;
        v.category = trimmed(content.substr(0, bar));
        v.name = trimmed(content.substr(bar + 1));
        v.reference = parseReference(v.name);
        verses.push_back(v);
    }
    return verses;
}

// What one translation delivers.
struct TranslationText {
    // Per BookID, the distinct words in lower case.
    std::vector<std::set<std::string>> wordsByBook = std::vector<std::set<std::string>>(canon::BookCount + 1);
    // Every word in lower case: whether the text ever writes it in lower case.
    std::map<std::string, bool> writtenLower;
    // Counted over the whole canonical text, titles included; writeTranslation turns these counts
    // into the histogram rows.
    bibletext::LetterCounts letters{};
    // The text, without titles, of the verses asked for.
    std::map<Reference, std::string> verses;
};

// A module matches on its "Abbreviation" config entry, or on its name when it has no such entry;
// with no match, fail throws.
sword::SWModule* findModule(sword::SWMgr& manager, const std::string& abbreviation)
{
    for (const auto& [name, module] : manager.getModules()) {
        const char* entry = module->getConfigEntry("Abbreviation");
        if (abbreviation == (entry ? entry : name.c_str()))
            return module;
    }
    fail("SWORD module " + abbreviation + " is not installed");
}

// A word's writtenLower entry turns true once the text writes it in lower case outside a
// hyphenated name, and it stays true. "jesus" in "Bar-jesus" has inName set, so it does not count,
// and the word is stored as "Jesus".
void addWord(std::string_view word, bool inName, int book, TranslationText& t)
{
    if (word.size() < MinWordLength)
        return;
    std::string lower(word);
    bool isLower = true;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
            isLower = false;
        }
    }
    t.wordsByBook[book].insert(lower);
    // operator[] inserts false on first sight, so every added word has the entry that storedWord
    // reads with at().
    bool& seen = t.writtenLower[lower];
    seen = seen || (isLower && !inName);
}

TranslationText readTranslation(sword::SWMgr& manager, const std::string& abbreviation,
                                const std::set<Reference>& wantedVerses)
{
    sword::SWModule* module = findModule(manager, abbreviation);
    // A module whose key is not a VerseKey is rejected as not a Bible.
    auto* key = dynamic_cast<sword::VerseKey*>(module->getKey());
    if (!key)
        fail("SWORD module " + abbreviation + " is not a Bible");
    key->setIntros(false);

    TranslationText t;
    for (module->setPosition(sword::TOP); !module->popError(); module->increment()) {
        const auto book = canon::bookIdByOsis(key->getOSISBookName());
        if (!book)
            continue;  // deuterocanon
        const std::string_view raw = module->getRawEntry();
        // The word tables and letter counts take the text with its canonical titles; a wanted
        // verse is extracted again from the same raw entry without titles.
        const std::string text = bibletext::plainText(raw, bibletext::Titles::Canonical);
        bibletext::forEachWord(text, [&](std::string_view word, bool inName) { addWord(word, inName, *book, t); });
        bibletext::countLetters(text, t.letters);
        const Reference here{*book, key->getChapter(), key->getVerse()};
        if (wantedVerses.count(here))
            t.verses[here] = bibletext::plainText(raw, bibletext::Titles::None);
    }
    // Each of the 66 books must yield at least one word, so a module that lacks a canon book fails
    // the run.
    for (int book = 1; book <= canon::BookCount; ++book)
        if (t.wordsByBook[book].empty())
            fail(abbreviation + " has no text for " + std::string(canon::Books[book - 1].name));
    return t;
}

// The stored form: lower case, unless the text never writes it so (a part
// of a hyphenated name does not count).
std::string storedWord(const std::string& lower, const TranslationText& t)
{
    if (t.writtenLower.at(lower))
        return lower;
    std::string word = lower;
    // The word is non-empty ASCII lower case here, so this capitalises its first letter: "jesus"
    // becomes "Jesus".
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

class Database {
public:
    // Owns one SQLite connection and closes it on destruction; it cannot be copied, so it is
    // closed only once.
    explicit Database(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            fail("cannot create " + path + ": " + sqlite3_errmsg(db_));
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more SQL statements; SQLite's error text is freed and thrown together with the
    // SQL.
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            fail(message + " in: " + sql);
        }
    }

    // One prepared INSERT, bound and stepped once per row.
    class Insert {
    public:
        // Keeps a reference to its Database, so it must not outlive it; the statement is finalized
        // in the destructor.
        Insert(Database& db, const std::string& sql) : db_(db)
        {
            if (sqlite3_prepare_v2(db.db_, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
                fail(std::string(sqlite3_errmsg(db.db_)) + " in: " + sql);
        }
        ~Insert() { sqlite3_finalize(statement_); }
        Insert(const Insert&) = delete;
        Insert& operator=(const Insert&) = delete;

        // The fold binds the values in order to columns 1, 2, and so on: row(3, "hope") binds 3 to
        // column 1 and "hope" to column 2. The step must end with SQLITE_DONE, and the reset
        // readies the statement for the next row.
        template <typename... Values>
        void row(const Values&... values)
        {
            int column = 0;
            (bind(++column, values), ...);
            if (sqlite3_step(statement_) != SQLITE_DONE)
                fail(sqlite3_errmsg(db_.db_));
            sqlite3_reset(statement_);
        }

    private:
        void bind(int column, int value) { sqlite3_bind_int(statement_, column, value); }
        void bind(int column, const std::string& value)
        {
            // SQLITE_TRANSIENT makes SQLite copy the text, because value may be a temporary, as in
            // the const char* overload.
            sqlite3_bind_text(statement_, column, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        void bind(int column, const char* value) { bind(column, std::string(value)); }

        Database& db_;
        sqlite3_stmt* statement_ = nullptr;
    };

private:
    sqlite3* db_ = nullptr;
};

// Double quotes are needed because table names such as "KJV-BookNames" contain a hyphen.
std::string quoted(const std::string& table)
{
    return "\"" + table + "\"";
}

void writeTranslation(Database& db, const Translation& translation, const TranslationText& t)
{
    const QString prefix = QString::fromLatin1(translation.abbreviation);
    const std::string p = translation.abbreviation;
    db.exec(schema::translationTablesSql(prefix).toStdString());

    Database::Insert words(db, "INSERT INTO " + quoted(p) + " (BookID, Word) VALUES (?, ?)");
    // The sets iterate in sorted order, so the rows go in the same order on every run.
    for (int book = 1; book <= canon::BookCount; ++book)
        for (const std::string& lower : t.wordsByBook[book])
            words.row(book, storedWord(lower, t));

    // Inserted in canon order, so book name row k belongs to BookID k.
    Database::Insert names(db, "INSERT INTO " + quoted(p + "-BookNames") + " (BookName) VALUES (?)");
    for (const canon::Book& book : canon::Books)
        names.row(std::string(book.name));

    // One row per letter A..Z, cumulative.
    Database::Insert ranges(db, "INSERT INTO " + quoted(p + "-Histogram") + " (RandomRange) VALUES (?)");
    for (const int range : bibletext::cumulativeRanges(t.letters))
        ranges.row(range);

    // Indexed after the rows are in: faster, and the same file.
    db.exec(schema::translationIndexesSql(prefix).toStdString());
}

void writeVerses(Database& db, const std::vector<ListedVerse>& list, const TranslationText& t)
{
    Database::Insert verses(db, "INSERT INTO Verses (Category, VerseName, Verse) VALUES (?, ?, ?)");
    for (const ListedVerse& v : list) {
        const auto found = t.verses.find(v.reference);
        if (found == t.verses.end() || found->second.empty())
            fail(std::string(VerseTranslation) + " has no text for " + v.name);
        // Characters, not bytes: the text is UTF-8.
        const auto length = std::count_if(found->second.begin(), found->second.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        if (static_cast<std::size_t>(length) > MaxVerseLength)
            fail(v.name + " is longer than 255 characters");
        verses.row(v.category, v.name, found->second);
    }
}

void generate(const std::string& verseListPath, const std::string& outputPath)
{
    const std::vector<ListedVerse> list = readVerseList(verseListPath);
    std::set<Reference> wanted;
    for (const ListedVerse& v : list)
        wanted.insert(v.reference);

    sword::SWMgr manager;
    std::vector<TranslationText> texts;
    for (const Translation& translation : Translations) {
        // Only the verse translation looks up the listed verses; the others get an empty set and
        // store no verse texts.
        const bool verses = std::string(translation.abbreviation) == VerseTranslation;
        texts.push_back(readTranslation(manager, translation.abbreviation, verses ? wanted : std::set<Reference>{}));
    }

    Database db(outputPath);
    // The journal stays in memory and writes are not synced. This is fast, and a run that dies
    // leaves only the part file.
    db.exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;");
    db.exec("BEGIN");
    db.exec(schema::commonSql().toStdString());
    Database::Insert bibles(db, "INSERT INTO Bibles (BibleName, BibleAbbreviation) VALUES (?, ?)");
    // texts was filled in the order of Translations, so index i matches. The Verses rows follow
    // the table of the verse translation.
    for (std::size_t i = 0; i < std::size(Translations); ++i) {
        bibles.row(Translations[i].name, Translations[i].abbreviation);
        writeTranslation(db, Translations[i], texts[i]);
        if (std::string(Translations[i].abbreviation) == VerseTranslation)
            writeVerses(db, list, texts[i]);
    }
    db.exec("COMMIT");
    // VACUUM cannot run inside a transaction, so it comes after the COMMIT; it rewrites the file
    // compactly.
    db.exec("VACUUM");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mkbibles VERSES_LIST OUTPUT\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    std::filesystem::path temporary = output;
    temporary += ".part";
    try {
        // Removes a part file left by an earlier run. Otherwise sqlite3_open would open that file,
        // and creating its tables again would fail.
        std::filesystem::remove(temporary);
        generate(argv[1], temporary.string());
        // Runs only after generate has returned and its Database has closed the connection, so
        // OUTPUT is never a half-written file.
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        std::error_code ignored;
        // The error_code overload keeps the cleanup from throwing inside the handler.
        std::filesystem::remove(temporary, ignored);
        std::cerr << "mkbibles: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
