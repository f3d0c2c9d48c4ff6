// The verse outline of the memorisation game: the verse's punctuation and
// word lengths with the letters of the words not yet found behind dashes; a
// word left out of the board in dark blue, the bonus word in green, and at
// the end the whole verse with the missed words in red.
#include <QHash>

#include "MainWindow.h"
#include "clsGrid.h"

namespace {

const int kBlack = forms::RGB(0, 0, 0);
const int kDarkBlue = forms::RGB(0, 0, 192);
const int kGreen = forms::RGB(0, 255, 0);
const int kRed = forms::RGB(255, 0, 0);

// Each letter a dash; punctuation, apostrophes and the blank stay.
QString mask(QString entry)
{
    for (QChar& c : entry)
        if (clsGrid::isVerseLetter(c)) c = u'-';
    return entry;
}

// Element i of a verse array; 9 when there is none.
template <class List>
auto element(List& list, int i) -> decltype(list[0])
{
    if (i < 0 || i >= list.size()) rt::raise(rt::errSubscriptOutOfRange);
    return list[i];
}

} // namespace

void clsGrid::MemorizeDisplayVerseWord(QString Word, bool LoadingGrid)
{
    // Wide, as the verse's split counts its words.
    int32_t x = 0;
    int16_t y = 0;
    QString Char;
    int StartPos = 0;
    int16_t CollectionIndex = 0;
    forms::RichTextBox& outline = *frmGrid->txtSkeleton;
    try {
        if (!LoadingGrid) {
            // The bonus word found: it is the one marked, and the bonus grows.
            if (element(ScriptureWordsOriginalOrder, mnBonusWordIndex).toUpper() == Word.toUpper()) {
                element(ScriptureWordsPrinted, mnBonusWordIndex) = true;
                Word.clear();
                setBonusScore(rt::add16(BonusScore(), 10));
            } else {
                setBonusScore(10);
            }
        }
        const clsWordTraces& traces = LoadingGrid ? VerseTraces : mWordTraces;
        const int32_t n = int32_t(ScriptureWordsOriginalOrder.size() - 1);
        QString text;
        for (x = 1; x <= n; ++x) {
            // Only the first occurrence not marked yet.
            bool& printed = element(ScriptureWordsPrinted, x);
            if (!printed && ScriptureWordsOriginalOrder.at(x).compare(Word, Qt::CaseInsensitive) == 0) {
                printed = true;
                Word.clear();
            }
            const QString entry = element(ScriptureWordsPunct, x);
            if (LoadingGrid)
                text += printed ? mask(entry) : QString(entry.size(), u' ');
            else
                text += printed ? entry : mask(entry);
        }
        outline.setText(QString());
        outline.setSelColor(kBlack);
        outline.setText(text);
        // The k-th occurrence of a word is the k-th placed: the build marks the
        // first occurrence not yet marked for each copy it places, so each
        // occurrence takes its own trace's colour.
        QHash<QString, QList<const clsWordTrace*>> placements;
        for (int i = 1; i <= traces.Count(); ++i) {
            const clsWordTrace* trace = traces.Item(i);
            placements[trace->Word().toUpper()].append(trace);
        }
        QHash<QString, int> occurrences;
        for (x = 1; x <= n; ++x) {
            const QString key = ScriptureWordsOriginalOrder.at(x).toUpper();
            const clsWordTrace* trace = placements.value(key).value(occurrences[key]++);
            if (trace && trace->Index() == 0) {
                outline.setSelStart(StartPos);
                outline.setSelLength(0);
                MemorizeSelectVerseWord(x);
                outline.setSelColor(kDarkBlue);
            }
            StartPos += int(element(ScriptureWordsPunct, x).size());
        }
        outline.setSelLength(0);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("MemorizeDisplayVerseWord"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("Char"), Char},
                     {QStringLiteral("StartPos"), StartPos}, {QStringLiteral("LoadingGrid"), LoadingGrid},
                     {QStringLiteral("ScriptureWordsPunct(x)"), ScriptureWordsPunct.value(x)},
                     {QStringLiteral("ScriptureWordsPrinted(x)"), ScriptureWordsPrinted.value(x)},
                     {QStringLiteral("ScriptureWordsOriginalOrder(x)"), ScriptureWordsOriginalOrder.value(x)},
                     {QStringLiteral("CollectionIndex"), CollectionIndex}});
    }
}

void clsGrid::MemorizeSelectVerseWord(int32_t Index)
{
    // The first run of letters of the entry, from a selection at its start.
    forms::RichTextBox& outline = *frmGrid->txtSkeleton;
    const QString entry = element(ScriptureWordsPunct, Index);
    int skip = 0;
    int length = 0;
    for (const QChar c : entry) {
        if (clsGrid::isVerseLetter(c))
            ++length;
        else if (length == 0)
            ++skip;
        else
            break;
    }
    outline.setSelStart(outline.SelStart() + skip);
    outline.setSelLength(length);
}

void clsGrid::MemorizeBonusWordNew()
{
    try {
        forms::RichTextBox& outline = *frmGrid->txtSkeleton;
        mnBonusWordIndex = -1;
        int16_t index = -1;
        if (BonusSequence() == 1) {
            for (int16_t x = 1; x < ScriptureWordsPrinted.size() && index < 0; ++x)
                if (!ScriptureWordsPrinted.at(x)) index = x;
        } else {
            index = RandomWordIndex();
        }
        if (index < 0) {
            mnBonusWordIndex = 0;
            return;
        }
        mnBonusWordIndex = index;
        int start = 0;
        for (int x = 1; x < index; ++x) start += int(element(ScriptureWordsPunct, x).size());
        // Onto the outline as it stands: it is not rebuilt.
        outline.setSelStart(start);
        outline.setSelLength(0);
        MemorizeSelectVerseWord(index);
        outline.setSelColor(kGreen);
        outline.setSelLength(0);
    } catch (const rt::Error&) {
        // Ends at the first error, without a report.
    }
}

void clsGrid::MemorizeHighlightVerse()
{
    int StartPos = 0;
    QString Char;
    int32_t x = 0;
    try {
        forms::RichTextBox& outline = *frmGrid->txtSkeleton;
        const QList<bool> found = ScriptureWordsPrinted;
        for (x = 1; x < ScriptureWordsPrinted.size(); ++x) ScriptureWordsPrinted[x] = true;
        // A text that is no verse word: every entry shown as printed.
        MemorizeDisplayVerseWord(QStringLiteral("JunkString"), false);
        for (x = 1; x < found.size(); ++x) {
            if (!found.at(x)) {
                outline.setSelStart(StartPos);
                outline.setSelLength(0);
                MemorizeSelectVerseWord(x);
                outline.setSelColor(kRed);
            }
            StartPos += int(element(ScriptureWordsPunct, x).size());
        }
        outline.setSelLength(0);
    } catch (const rt::Error& e) {
        if (e.Number != rt::errSubscriptOutOfRange)
            ReportError(e, QStringLiteral("MemorizeHighlightVerse"),
                        {{QStringLiteral("StartPos"), StartPos}, {QStringLiteral("Char"), Char},
                         {QStringLiteral("x"), x}});
    }
}
