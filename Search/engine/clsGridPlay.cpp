// Play: the player's trace, the validation and score of a word, and the
// random word not yet found.
#include <cmath>

#include "Events.h"
#include "MainWindow.h"
#include "Random.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

// The numeric value of a counter's text; text that is no number counts 0.
double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

// In game mode 0 a click rebuilds what the entry box should hold: with tracing on, a box already
// highlighted comes off the trace and any other box adds its letter, and the trace's word becomes
// the text. Mode 1 hands the box to the custom grid's editing instead.
void clsGrid::BoxClick(int16_t Index)
{
    bool ExitFlag = false;
    QString TempString;
    int16_t x = 0;
    int16_t y = 0;
    try {
        GridCoord(Index, x, y);
        switch (mGameMode) {
        case 0: {
            // A box whose letter draw came up empty has no letter to trace or type.
            if (Letters(x, y).isEmpty()) break;
            MainWindow& w = *frmGrid;
            if (mbWordTrace) {
                if (BoxHighlight(x, y))
                    mWordTrace.Subtract(x, y);
                else
                    mWordTrace.AddCharacter(Letters(x, y), x, y);
                TempString = mWordTrace.Word();
            } else {
                TempString = w.txtWord->Text() + Letters(x, y);
            }
            // The entry box gets its whole new content through its own keys.
            w.txtWord->setText(QString());
            // Focus goes to the entry box before the keys are sent, so that they are typed into
            // it; a disabled box gets no focus.
            if (w.txtWord->Enabled()) w.txtWord->SetFocus();
            rt::SendKeys(TempString);
            break;
        }
        case 1:
            CheckCustomGrid();
            Mirror(x, y, gdInverse());
            break;
        default: break;
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("BoxClick"),
                    {{QStringLiteral("Index"), Index}, {QStringLiteral("ExitFlag"), ExitFlag},
                     {QStringLiteral("TempString"), TempString}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y}});
    }
    ExitFlag = true;
}

// A word counts only if the build's table of found words holds it. In a memorisation game a word
// the player has already entered is accepted again while one of its places in the verse is still
// unmarked, so a word that occurs twice in a verse can be entered twice.
void clsGrid::WordValidate(const QString& WordIn)
{
    bool WordIsValid = false;
    int16_t i = 0;
    bool ExitFlag = false;
    QString Word = WordIn;
    MainWindow& w = *frmGrid;
    try {
        Word = rt::trimBlanks(Word);
        const bool search = mGameSelected == gdSearch();
        if (!mtbWordsFound.Seek(u"=", Word)) {
            // Only the search game explains a short entry; every other unknown word gets the plain
            // message.
            if (search && Word.size() < 3)
                Message(QStringLiteral("Word must have at least 3 letters"), 5);
            else
                Message(QStringLiteral("Invalid Word"), 5);
        } else {
            WordIsValid = false;
            if (!search)
                for (i = 1; i < ScriptureWordsPrinted.size() && !WordIsValid; ++i)
                    if (Word.toUpper() == ScriptureWordsOriginalOrder.value(i).toUpper() && !ScriptureWordsPrinted[i])
                        WordIsValid = true;
            if (mtbUserWordsFound.Seek(u"=", Word) && !WordIsValid) {
                Message(search ? QStringLiteral("Duplicate Word") : QStringLiteral("Word now invalid"), 5);
            } else {
                w.txtWordsFound->setText(QString::number(numberOf(w.txtWordsFound->Text()) + 1));
                w.pnlWordsFound->setFloodPercent(
                    BarPercent(numberOf(w.txtWordsFound->Text()), numberOf(w.txtWordCount->Text())));
                mtbUserWordsFound.AddNew();
                mtbUserWordsFound.Fields("Word") = Word;
                mtbUserWordsFound.Update();
                if (search) {
                    w.lstWordsFound->AddItem(Word);
                    // In a search, entry j of the original order was filled from trace j when the
                    // game started, so the traces' count bounds the list.
                    for (int j = 1; j <= mWordTraces.Count(); ++j)
                        if (ScriptureWordsOriginalOrder.value(j).toUpper() == Word.toUpper()) {
                            ScriptureWordsPrinted[j] = true;
                            break;
                        }
                } else {
                    MemorizeDisplayVerseWord(Word, false);
                    MemorizeBonusWordNew();
                }
                w.txtWord->setText(QString());
                mWordTrace.Reset();
                gBonus->setBuyWord(QString());
                clsWordTrace* T = mWordTraces.Item(Word);
                // A word beyond the traces' capacity has no path: the error road, as a missing item.
                if (!T) rt::raise(rt::errObjectNotSet);
                // The word's boxes give back the use the build counted for them, one per box of
                // its trace.
                for (i = 1; i <= T->Index(); ++i) {
                    int16_t& usage = BoxUsage(T->HistogramX(i), T->HistogramY(i));
                    usage = rt::sub16(usage, 1);
                }
                gBonus->Add(gBonus->WordBonus(Word));
                const int16_t score = WordScore(Word);
                w.lblScore->setCaption(QString::number(int64_t(numberOf(w.lblScore->Caption())) + score));
                Message(Word + QStringLiteral(" = ") + QString::number(score), 5);
                // The game ends when the two counters' texts match, that is, when every word the
                // build found has been entered.
                if (w.txtWordsFound->Text() == w.txtWordCount->Text()) GameStop();
            }
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("WordValidate"),
                    {{QStringLiteral("WordIsValid"), WordIsValid}, {QStringLiteral("i"), i},
                     {QStringLiteral("Word"), Word}, {QStringLiteral("ExitFlag"), ExitFlag}});
    }
    // Set before the exit step, so that a failure reported from it shows the method had reached
    // its end.
    ExitFlag = true;
    try {
        if (w.txtWord->Enabled()) w.txtWord->SetFocus();
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("WordValidate"),
                    {{QStringLiteral("WordIsValid"), WordIsValid}, {QStringLiteral("i"), i},
                     {QStringLiteral("Word"), Word}, {QStringLiteral("ExitFlag"), ExitFlag}});
    }
}

// Each letter earns MaxFrequency less its own frequency, read as the step between neighbouring
// entries of the cumulative Distribution divided by 10000, so rarer letters earn more. A letter
// outside A to Z raises an error. The sum is scaled by the word's bonus and by
// log(mTimeMax)/log(mTimeLimit). Example: a letter sum of 2.0, bonus 5 and equal times give 1.5 ×
// 2.0 × 1 × 100 = 300, plus BonusScore(), rounded half to even.
int16_t clsGrid::WordScore(const QString& Word) const
{
    float sum = 0;
    for (const QChar c : Word) {
        const int k = c.toUpper().unicode() - 64;
        if (k < 1 || k > 26) rt::raise(rt::errSubscriptOutOfRange);
        const float f = float(Distribution[std::size_t(k)] - Distribution[std::size_t(k - 1)]) / 10000.0f;
        sum = sum + (MaxFrequency - f);
    }
    const int16_t b = gBonus->WordBonus(Word);
    const double score = (b / 10.0 + 1) * double(sum) * (std::log(double(mTimeMax)) / std::log(double(mTimeLimit))) *
                             100 +
                         BonusScore();
    // The rounded score must fit 16 bits or the narrowing raises.
    return rt::narrow16(int64_t(rt::roundHalfEven(score)));
}

// The method counts the unmarked words n, draws r from 1 to n and returns the index of the r-th
// unmarked word. Example: flags {unused, true, false, false} give n = 2, and a draw of 0.7 gives r
// = floor(2 × 0.7 + 1) = 2, so index 3 is returned.
int16_t clsGrid::RandomWordIndex()
{
    int16_t n = 0;
    for (int i = 1; i < ScriptureWordsPrinted.size(); ++i)
        if (!ScriptureWordsPrinted[i]) ++n;
    int16_t r = -1;
    if (n > 0) r = int16_t(std::floor(float(n) * float(rt::Rnd()) + 1.0f));
    int16_t count = 0;
    for (int i = 1; i < ScriptureWordsPrinted.size(); ++i)
        if (!ScriptureWordsPrinted[i] && ++count == r) return int16_t(i);
    // Reached only when every word is marked: r is still -1.
    return r;
}

QString clsGrid::RandomWord()
{
    const int16_t i = RandomWordIndex();
    // No unmarked word is left, so the result is an empty string.
    if (i < 1) return QString();
    return ScriptureWordsOriginalOrder.value(i);
}
