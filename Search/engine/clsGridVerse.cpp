// Verse choice and verse words: the start of a memorisation game, the draw
// of a verse from the chosen categories, and the split of a verse into its
// words and printed tokens.
#include <cmath>

#include "MainWindow.h"
#include "Random.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

bool hasLetter(const QString& text)
{
    for (const QChar c : text)
        if (clsGrid::isVerseLetter(c)) return true;
    return false;
}

// A line break ends a word and a token as a blank does: a verse stored
// with line breaks (pasted, or from another program) splits at them, and
// none reaches the outline, where CR LF would become one character and put
// every colour after it one place late.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// A choice among count items: 0 .. count - 1, each equally likely.
int drawIndex(int count)
{
    return int(std::floor(rt::Rnd() * count));
}

} // namespace

// The verse editor hands over the categories the player checked and reads
// them back when it opens again; they live for the run only. Element 0 of
// either array is not used.
void clsGrid::CategoriesSave(QStringList& Categories)
{
    ChosenCategories = QStringList{QString()} + Categories.mid(1);
}

void clsGrid::CategoriesLoad(QStringList& Categories)
{
    // The caller sizes the array; one too short for the list is its error.
    const qsizetype k = ChosenCategories.size() - 1;
    if (k > Categories.size() - 1) rt::raise(rt::errSubscriptOutOfRange);
    for (qsizetype i = 1; i <= k; ++i) Categories[i] = ChosenCategories.at(i);
}

void clsGrid::MemorizeGetVerseWords(const std::optional<QString>& Text)
{
    bool ExitFlag = false;
    // Wide: a verse from the database may be longer than a 16-bit count.
    int32_t x = 0;
    int16_t Location1 = 0;
    int16_t Location2 = 0;
    bool CloseFlag = false;
    QString Word;
    QString Char;
    QString WhereClause;
    QString SQL;
    dao::Recordset verses;
    const auto report = [&](const rt::Error& e) {
        ReportError(e, QStringLiteral("MemorizeGetVerseWords"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("x"), x},
                     {QStringLiteral("Location1"), Location1}, {QStringLiteral("Location2"), Location2},
                     {QStringLiteral("CloseFlag"), CloseFlag}, {QStringLiteral("Word"), Word},
                     {QStringLiteral("Char"), Char}, {QStringLiteral("ScriptureWords(0)"), ScriptureWords.value(0)},
                     {QStringLiteral("WhereClause"), WhereClause}, {QStringLiteral("SQL"), SQL}});
    };
    ScriptureWords = {QString()};
    ScriptureWordsPunct = {QString()};
    ScriptureWordsOriginalOrder = {QString()};
    ScriptureWordsPrinted = {false};
    try {
        if (!Text) {
            const int k = int(ChosenCategories.size()) - 1;
            if (k < 1) return;
            // Each name is a parameter: quotes and all, it matches as it stands.
            QList<rt::Variant> names;
            for (int i = 1; i <= k; ++i) {
                if (i > 1) WhereClause += QStringLiteral(" OR ");
                WhereClause += QStringLiteral("Category = ?");
                names.append(rt::Variant(ChosenCategories.at(i)));
            }
            SQL = QStringLiteral("SELECT DISTINCT Category, VerseName, Verse FROM Verses WHERE ") + WhereClause;
            verses = gDatabase.OpenRecordset(SQL, dao::dbOpenSnapshot, names);
            CloseFlag = true;
            const int32_t c = verses.RecordCount();
            if (c == 0) {
                verses.Close();
                return;
            }
            for (int skip = drawIndex(c); skip > 0; --skip) verses.MoveNext();
            const rt::Variant verse = verses.Fields("Verse").Value();
            if (verse.isEmpty()) rt::raise(94, QString(), QStringLiteral("Invalid use of Null"));
            ScriptureWords[0] = verse.toString();
            CurrentVerseName = verses.Fields("VerseName").Value().toString();
        } else {
            ScriptureWords[0] = *Text;
            CurrentVerseName = *Text;
        }

        // In a drawn verse a token without letters (a dash, a number) joins
        // the entry of the word before it, or of the first word when it leads,
        // so that entry x is always the token of word x and the outline shows
        // every token. The in-grid messages keep such a token in a cell of its own.
        const bool drawn = !Text;
        QString token;
        QString leading;
        const auto storeWord = [&] {
            if (Word.isEmpty()) return;
            ScriptureWords.append(Word);
            Word.clear();
        };
        const auto storeToken = [&] {
            if (token.isEmpty()) return;
            if (drawn && !hasLetter(token)) {
                if (ScriptureWordsPunct.size() > 1)
                    ScriptureWordsPunct.last() += token + u' ';
                else
                    leading += token + u' ';
                token.clear();
                return;
            }
            // A token stands at the index of the last word it holds.
            ScriptureWordsPunct.append(QString());
            while (ScriptureWordsPunct.size() < ScriptureWords.size()) ScriptureWordsPunct.append(QString());
            ScriptureWordsPunct.last() = leading + token + u' ';
            leading.clear();
            token.clear();
        };
        const QString text = ScriptureWords.at(0);
        for (x = 1; x <= text.size(); ++x) {
            const QChar c = text.at(x - 1);
            Char = c;
            if (isVerseLetter(c))
                Word += c;
            else
                storeWord();
            if (c != u' ' && !isLineBreak(c))
                token += c;
            else
                storeToken();
        }
        storeWord();
        storeToken();

        if (drawn) {
            const int n = int(ScriptureWords.size()) - 1;
            ScriptureWordsOriginalOrder = ScriptureWords;
            ScriptureWordsOriginalOrder[0] = QString();
            ScriptureWordsPrinted = QList<bool>(n + 1, false);
            // n x n swaps, each of two positions drawn one after the other;
            // counted wide, as a verse of 182 words or more needs.
            const int64_t swaps = int64_t(n) * n;
            for (int64_t s = 1; s <= swaps; ++s) {
                const int p = drawIndex(n) + 1;
                const int q = drawIndex(n) + 1;
                ScriptureWords.swapItemsAt(p, q);
            }
        }
    } catch (const rt::Error& e) {
        report(e);
    }
    ExitFlag = true;
    try {
        if (CloseFlag && !verses.isNothing()) verses.Close();
    } catch (const rt::Error& e) {
        report(e);
    }
}

void clsGrid::MemorizeStart()
{
    // A start while a game is played is refused, and one during a build only
    // asks that build to stop, which goes on as the game it was.
    if (mbTimerOn) return;
    const int16_t building = mGameSelected;
    mGameSelected = 11;
    if (!PrepareGameDisplay()) {
        mGameSelected = building;
        return;
    }
    MemorizeBuild();
    // Also after a stopped build or none: the game start refuses to open play then.
    try {
        GameStart();
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("MemorizeStart"),
                    {{QStringLiteral("x"), int16_t(0)}, {QStringLiteral("y"), int16_t(0)}, {QStringLiteral("ExitFlag"), true}});
    }
}

void clsGrid::MemorizeBuild()
{
    int16_t x = 0;
    int16_t y = 0;
    const bool ExitFlag = false; // watched, as the start's other reports do
    try {
        AllowDuplicates = true;
        MemorizeGetVerseWords();
        const int n = int(ScriptureWords.size()) - 1;
        if (n == 0) {
            NoWordsFound = true;
        } else {
            NoWordsFound = false;
            // "~" is a box of the design still empty, " " one outside it.
            for (x = 1; x <= 10; ++x)
                for (y = 1; y <= 10; ++y) Letters(x, y) = BoxVisible(x, y) ? QStringLiteral("~") : QStringLiteral(" ");
            VerseTraces.RemoveAll();
            MemorizeGridLoad();
            // The build used the flags for the words placed; in play they mark the words found.
            for (int i = 1; i <= n; ++i) ScriptureWordsPrinted[i] = false;
            MemorizeBonusWordNew();
            for (x = 1; x <= 10; ++x)
                for (y = 1; y <= 10; ++y)
                    if (BoxVisible(x, y) && Letters(x, y) == QStringLiteral("~")) Letters(x, y) = RandomLetter(false);
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("MemorizeStart"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("ExitFlag"), ExitFlag}});
    }
}
