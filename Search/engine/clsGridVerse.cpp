// Verse choice and verse words: the start of a memorisation game, and the
// split of a verse into its words and printed tokens.
#include "clsGrid.h"

namespace {

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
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
    ScriptureWords = {QString()};
    ScriptureWordsPunct = {QString()};
    ScriptureWordsOriginalOrder = {QString()};
    ScriptureWordsPrinted = {false};
    if (!Text) {
        // Drawing a verse of the chosen categories comes with the verse game.
        NotAvailable(QStringLiteral("MemorizeGetVerseWords"));
        return;
    }
    ScriptureWords[0] = *Text;
    CurrentVerseName = *Text;

    QString word, token;
    const auto storeWord = [&] {
        if (word.isEmpty()) return;
        ScriptureWords.append(word);
        word.clear();
    };
    // A token stands at the index of the last word it holds, so the tokens
    // line up with the words; one without letters takes an entry of its own.
    const auto storeToken = [&] {
        if (token.isEmpty()) return;
        ScriptureWordsPunct.append(QString());
        while (ScriptureWordsPunct.size() < ScriptureWords.size()) ScriptureWordsPunct.append(QString());
        ScriptureWordsPunct.last() = token + u' ';
        token.clear();
    };
    for (const QChar c : ScriptureWords.at(0)) {
        if (isLetter(c))
            word += c;
        else
            storeWord();
        if (c != u' ')
            token += c;
        else
            storeToken();
    }
    storeWord();
    storeToken();
}

void clsGrid::MemorizeStart()
{
    NotAvailable(QStringLiteral("MemorizeStart"));
}
