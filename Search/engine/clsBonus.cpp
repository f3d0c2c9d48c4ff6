// The bonus account: its prices and the buttons of the bonus panel, the
// points and what they enable, the purchases, and the player's tracing.
#include "clsBonus.h"

#include <algorithm>

#include "Checked.h"
#include "Events.h"
#include "MainWindow.h"
#include "Text.h"
#include "clsGrid.h"
#include "clsWordTraces.h"
#include "modMain.h"

namespace {

// Clock ticks an open bonus panel stays open after the points change.
constexpr int16_t kPanelTicks = 5;

} // namespace

clsBonus::clsBonus(Links links) : mLinks(std::move(links))
{
    setBuyWord(QString());
    SearchBonusCost();
}

MainWindow& clsBonus::window()
{
    if (!gGrid->frmGrid) rt::raise(rt::errObjectNotSet);
    return *gGrid->frmGrid;
}

QString clsBonus::VersionStr() const
{
    return rt::format(VersionInt() / 100.0, QStringLiteral("#.00"));
}

int16_t clsBonus::WordBonus(const QString& Word) const
{
    return rt::narrow16(std::max<qsizetype>(Word.size() - 2, 0));
}

void clsBonus::Add(int16_t Value)
{
    setPoints(rt::add16(mPoints, Value));
}

void clsBonus::BonusCost(int16_t ExtraTime, int16_t BuyLetter, int16_t UnusedLetters)
{
    mExtraTimeCost = ExtraTime;
    mBuyLetterCost = BuyLetter;
    mUnusedLettersCost = UnusedLetters;
    MainWindow& w = window();
    w.cmdExtraTime->setCaption(QStringLiteral("10 Seconds  :  %1 point").arg(ExtraTime));
    w.cmdBuyLetter->setCaption(QStringLiteral("Buy a Letter  :  %1 points").arg(BuyLetter));
    w.cmdUnusedLetters->setCaption(QStringLiteral("Unused Boxes:  %1 points").arg(UnusedLetters));
}

void clsBonus::setPoints(int16_t value)
{
    MainWindow& w = window();
    mPoints = value;
    w.lblBonus->setCaption(QString::number(mPoints));
    if (mPoints < mExtraTimeCost) {
        w.cmdBonus->setButtonStyle(forms::ssNormalButton);
        w.cmdBonus->setVisible(false);
        w.cmdBonus->Refresh();
        w.pnlBonus->setVisible(false);
    } else {
        w.cmdBonus->setButtonStyle(forms::ssActiveButton);
        w.cmdBonus->setVisible(true);
        w.cmdBonus->Refresh();
    }
    // The panel that holds the extra-time button is hidden below its price.
    w.cmdBuyLetter->setEnabled(mPoints >= mBuyLetterCost);
    w.cmdUnusedLetters->setEnabled(mPoints >= mUnusedLettersCost);
    mBonusTimeLeft = kPanelTicks;
    if (w.txtWord->Enabled()) w.txtWord->SetFocus();
    w.window().Refresh();
}

void clsBonus::setBonusOn(int32_t Seconds)
{
    MainWindow& w = window();
    w.pnlBonus->setVisible(true);
    mBonusTimeLeft = rt::narrow16(Seconds);
    if (w.txtWord->Enabled()) w.txtWord->SetFocus();
}

void clsBonus::BonusCountDown()
{
    if (mBonusTimeLeft == 0) return;
    --mBonusTimeLeft;
    if (mBonusTimeLeft == 0) window().pnlBonus->setVisible(false);
}

void clsBonus::ExtraTime()
{
    MainWindow& w = window();
    w.mlStartTime += 10;
    // The draw mode of a clock that does not flash.
    w.shpFlash->setDrawMode(forms::vbNop);
    setPoints(rt::sub16(mPoints, mExtraTimeCost));
}

void clsBonus::UnusedLetters()
{
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), gGrid->gdShowUnusedBoxes());
    setPoints(rt::sub16(mPoints, mUnusedLettersCost));
}

void clsBonus::setBuyWord(const QString& value)
{
    mBuyWord = value;
    mLettersBought = 0;
    mBuyWordTraceIndex = 0;
    if (value.isEmpty()) return;
    const clsWordTraces& traces = mLinks.WordTraces();
    const QString word = value.toUpper();
    for (int16_t i = 1; i <= traces.Count(); ++i) {
        if (traces.Item(i)->Word().toUpper() == word) {
            mBuyWordTraceIndex = i;
            return;
        }
    }
}

clsWordTrace& clsBonus::BuyWordTrace() const
{
    // No trace of the bought word: its fields cannot be read.
    clsWordTrace* trace = mLinks.WordTraces().Item(mBuyWordTraceIndex);
    if (!trace) rt::raise(rt::errObjectNotSet);
    return *trace;
}

void clsBonus::BuyLetter(const std::optional<QString>& HighLightWord)
{
    int16_t x = 0;
    try {
        if (!HighLightWord) {
            if (mBuyWord.isEmpty()) setBuyWord(mLinks.RandomWord());
            // Every word found: nothing to show, nothing to charge.
            if (mBuyWord.isEmpty()) return;
        } else {
            setBuyWord(*HighLightWord);
            mLettersBought = rt::narrow16(BuyWordTrace().Word().size());
        }
        const clsWordTrace& T = BuyWordTrace();
        MainWindow& w = window();
        if (T.Index() != 0) {
            if (mLettersBought < T.Index()) ++mLettersBought;
            mLinks.picBackground_MouseDown(forms::vbRightButton, 0, 0, 0);
            // With tracing on, each click joins the box to the player's trace.
            for (x = 1; x <= mLettersBought; ++x)
                w.cmdBox_Click(gGrid->GridIndex(T.HistogramX(x), T.HistogramY(x)));
        } else {
            // A verse word left out of the board: its letters are typed instead.
            if (mLettersBought < T.Word().size()) ++mLettersBought;
            mLinks.picBackground_MouseDown(forms::vbRightButton, 0, 0, 0);
            w.txtWord->setText(QString());
            if (w.txtWord->Enabled()) w.txtWord->SetFocus();
            rt::SendKeys(T.Word().left(mLettersBought));
        }
        // Charged last, so a purchase that failed costs nothing.
        if (!HighLightWord) setPoints(rt::sub16(mPoints, mBuyLetterCost));
    } catch (const rt::Error& e) {
        ReportError(mSupport, e, QStringLiteral("clsBonus"), QStringLiteral("BuyLetter"), VersionStr(),
                    {{QStringLiteral("x"), x}});
    }
}

void clsBonus::WordTraceOn()
{
    // Reset before the switch: on the way in nothing is drawn.
    mLinks.setWordTrace(true);
    clsWordTrace& trace = mLinks.WordTrace();
    trace.Reset();
    trace.setHighlight(true);
}

void clsBonus::WordTraceOff()
{
    // Reset before the switch: on the way out the player's marks are removed.
    mLinks.setWordTrace(false);
    clsWordTrace& trace = mLinks.WordTrace();
    trace.Reset();
    trace.setHighlight(false);
}
