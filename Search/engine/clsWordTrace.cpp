// One traced word and its path. A highlighted trace marks its boxes through
// the engine's Mirror and colours them itself: the last box green, the ones
// before it blue.
#include "clsWordTrace.h"

#include "Checked.h"
#include "MainWindow.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

constexpr int kBlue = forms::RGB(0, 0, 255);
constexpr int kGreen = forms::RGB(0, 255, 0);

// The step (dx, dy) of each search direction 1..8, in the directions' order.
constexpr std::array<std::array<int, 2>, 8> kSteps{{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
}};

bool isEnabledStep(int dx, int dy)
{
    for (int16_t n = 1; n <= 8; ++n) {
        const auto& step = kSteps[std::size_t(n - 1)];
        if (step[0] == dx && step[1] == dy) return gGrid->ValidSearchDirection(n);
    }
    return false;
}

forms::SSCommand* letterBox(int16_t x, int16_t y)
{
    if (!gGrid->frmGrid) rt::raise(rt::errObjectNotSet);
    return gGrid->frmGrid->cmdBox(gGrid->GridIndex(x, y));
}

// A coordinate is kept as an unsigned byte.
void checkByte(int16_t value)
{
    if (value < 0 || value > 255) rt::raise(rt::errOverflow);
}

} // namespace

std::size_t clsWordTrace::slot(int16_t i)
{
    if (i < 1 || i > MaxLength) rt::raise(rt::errSubscriptOutOfRange);
    return std::size_t(i - 1);
}

int16_t clsWordTrace::HistogramX(int16_t i) const
{
    return mHistogramX[slot(i)];
}

void clsWordTrace::setHistogramX(int16_t i, int16_t value)
{
    const std::size_t at = slot(i);
    checkByte(value);
    mHistogramX[at] = uint8_t(value);
}

int16_t clsWordTrace::HistogramY(int16_t i) const
{
    return mHistogramY[slot(i)];
}

void clsWordTrace::setHistogramY(int16_t i, int16_t value)
{
    const std::size_t at = slot(i);
    checkByte(value);
    mHistogramY[at] = uint8_t(value);
}

void clsWordTrace::AddCharacter(const QString& Character, int16_t x, int16_t y)
{
    if (mIndex >= MaxLength) return;
    const bool stepFromLastBox = mHighlight && mIndex > 0;
    if (stepFromLastBox && !isEnabledStep(x - HistogramX(mIndex), y - HistogramY(mIndex))) return;
    // A box that cannot be stored must not leave the word one letter ahead of its path.
    checkByte(x);
    checkByte(y);
    if (stepFromLastBox) letterBox(HistogramX(mIndex), HistogramY(mIndex))->setForeColor(kBlue);
    mWord += Character;
    mIndex = rt::add16(mIndex, 1);
    setHistogramY(mIndex, y);
    setHistogramX(mIndex, x);
    if (mHighlight) {
        gGrid->Mirror(x, y, gGrid->gdHighlightOn());
        letterBox(x, y)->setForeColor(kGreen);
    }
}

void clsWordTrace::Subtract(int16_t x, int16_t y)
{
    if (mIndex == 0) return;
    if (HistogramX(mIndex) != x || HistogramY(mIndex) != y) return;
    if (mHighlight) gGrid->Mirror(x, y, gGrid->gdHighLightOff());
    mIndex = rt::sub16(mIndex, 1);
    mWord = mWord.left(mIndex);
    if (mIndex >= 1 && mHighlight) letterBox(HistogramX(mIndex), HistogramY(mIndex))->setForeColor(kGreen);
}

void clsWordTrace::SubLastLetter()
{
    if (mIndex > 0) Subtract(HistogramX(mIndex), HistogramY(mIndex));
}

void clsWordTrace::Reset()
{
    if (mHighlight) {
        while (mIndex > 0) {
            gGrid->Mirror(HistogramX(mIndex), HistogramY(mIndex), gGrid->gdHighLightOff());
            --mIndex;
        }
    } else {
        mIndex = 0;
    }
    mWord.clear();
}

void clsWordTrace::Copy(clsWordTrace& CopyOfWord) const
{
    int16_t x = 0;
    try {
        CopyOfWord.setWord(mWord);
        CopyOfWord.setHighlight(mHighlight);
        CopyOfWord.setIndex(mIndex);
        for (x = 1; x <= mIndex; ++x) {
            CopyOfWord.setHistogramX(x, HistogramX(x));
            CopyOfWord.setHistogramY(x, HistogramY(x));
        }
    } catch (const rt::Error& e) {
        // The traces keep no support object: one is made for the report.
        com::Ptr<Utilities::_clsSupport> support;
        ReportError(support, e, QStringLiteral("clsWordTrace"), QStringLiteral("Copy"), ProgramVersionStr(),
                    {{QStringLiteral("x"), x}});
    }
}
