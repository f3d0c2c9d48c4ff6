// Option defaults and engine settings: the options kept for the run, their
// storage in the settings store, and the difficulty derived from the speed.
#include <algorithm>
#include <optional>

#include "Events.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "Settings.h"
#include "clsGrid.h"

namespace {

const QString kApplication = QStringLiteral("Wordglen");
const QString kOptions = QStringLiteral("OptionDefaults");
const QString kDirections = QStringLiteral("SearchDirections");
const QString kLineEnd = QStringLiteral("\r\n");

// The directions 1..8 in their fixed order, which names their keys.
const QString kDirectionKeys[9] = {
    QString(), QStringLiteral("UpLeft"), QStringLiteral("Up"), QStringLiteral("UpRight"),
    QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("DownLeft"),
    QStringLiteral("Down"), QStringLiteral("DownRight"),
};

// The speed of a computer that declines the measurement.
constexpr int32_t kDefaultSpeed = 131000;
// The largest count the speed measurement returns.
constexpr int32_t kMaxSpeed = 2147483640;
constexpr int16_t kDefaultTimeMax = 3599;
// The options window's shortest time limit; the score divides by its logarithm.
constexpr int16_t kMinTimeLimit = 10;

rt::Variant stored(const QString& section, const QString& key, const QString& defaultValue)
{
    return rt::Variant(rt::GetSetting(kApplication, section, key, defaultValue));
}

// A stored value that does not convert, or lies outside min..max, gives its
// default: a settings file edited by hand never stops the start.
int32_t storedNumber(const QString& section, const QString& key, int32_t defaultValue, int32_t min, int32_t max)
{
    try {
        const int32_t value = stored(section, key, QString::number(defaultValue)).toInt32();
        if (value >= min && value <= max) return value;
    } catch (const rt::Error&) {
    }
    return defaultValue;
}

// The stored speed; none when it is no number or more than a measurement counts.
std::optional<int32_t> storedSpeed()
{
    try {
        const int32_t value = stored(kOptions, QStringLiteral("ComputerSpeed"), QStringLiteral("0")).toInt32();
        if (value <= kMaxSpeed) return value;
    } catch (const rt::Error&) {
    }
    return std::nullopt;
}

bool storedFlag(const QString& section, const QString& key)
{
    try {
        return stored(section, key, QStringLiteral("True")).toBool();
    } catch (const rt::Error&) {
        return true;
    }
}

void store(const QString& section, const QString& key, const rt::Variant& value)
{
    rt::SaveSetting(kApplication, section, key, value.toString());
}

void checkDirection(int16_t Index)
{
    if (Index < 1 || Index > 8) rt::raise(rt::errSubscriptOutOfRange);
}

} // namespace

void clsGrid::setComputerSpeed(int32_t S)
{
    mComputerSpeed = S;
    int16_t f = 1;
    setMemorizeReductionFactor(f);
    while (double(S) / double(SearchTreeSize(f, true, true)) > 10.6 && f < MaxReductionFactor()) {
        f = rt::add16(f, 1);
        setMemorizeReductionFactor(f);
    }
    f = rt::sub16(f, 3);
    if (f < 1) f = 1;
    setMemorizeReductionFactor(f);
}

void clsGrid::setMemorizeReductionFactor(int16_t value)
{
    mMemorizeReductionFactor = value;
    MaxBuildEffort = 100 * SearchTreeSize(value, false, true);
}

int16_t clsGrid::BonusScore() const
{
    return rt::Variant(double(mBonusScore)).toInt16();
}

void clsGrid::setBonusScore(int16_t value)
{
    mBonusScore = value;
    frmGrid->pnlBonusScore->setCaption(QStringLiteral("Score Bonus:  ") + QString::number(value));
}

void clsGrid::OptionDefaultsLoad()
{
    const std::optional<int32_t> speed = storedSpeed();
    if (speed) setComputerSpeed(*speed);
    if (speed && *speed < 1) {
        OptionDefaultsRestore();
        return;
    }
    // A speed that cannot be used is measured again; the other options stay.
    if (!speed) MeasureComputerSpeed();
    for (int16_t n = 1; n <= 8; ++n) SearchDirections[std::size_t(n)] = storedFlag(kDirections, kDirectionKeys[n]);
    // The stored factor replaces the one derived from the speed.
    setMemorizeReductionFactor(
        int16_t(storedNumber(kOptions, QStringLiteral("MemorizeReductionFactor"), 7, 1, MaxReductionFactor())));
    setBonusSequence(int16_t(storedNumber(kOptions, QStringLiteral("BonusSequence"), 1, 1, 2)));
    // The limit lies within the range the options window offers.
    const auto timeMax =
        int16_t(storedNumber(kOptions, QStringLiteral("TimeMax"), kDefaultTimeMax, kMinTimeLimit, kDefaultTimeMax));
    setTimeLimit(int16_t(storedNumber(kOptions, QStringLiteral("TimeLimit"), std::min(BaseTimeLimit(), timeMax),
                                      kMinTimeLimit, timeMax)));
    setShowVerse(storedFlag(kOptions, QStringLiteral("ShowVerse")));
    setTimeMax(timeMax);
    if (!speed) store(kOptions, QStringLiteral("ComputerSpeed"), ComputerSpeed());
}

void clsGrid::OptionDefaultsRestore()
{
    MeasureComputerSpeed();
    for (int n = 1; n <= 8; ++n) SearchDirections[std::size_t(n)] = true;
    setBonusSequence(1);
    setTimeLimit(BaseTimeLimit());
    setShowVerse(true);
    setTimeMax(kDefaultTimeMax);
    OptionDefaultsSave();
}

void clsGrid::MeasureComputerSpeed()
{
    const QString request = QStringLiteral("The speed of your computer should be measured.") + kLineEnd +
                            QStringLiteral("This will take approximately 10 seconds.  During this") + kLineEnd +
                            QStringLiteral("time, the window will occasionally flash.") + kLineEnd + kLineEnd +
                            QStringLiteral("This measurement is used to create the initial program") + kLineEnd +
                            QStringLiteral("defaults.  You can later change the default values") + kLineEnd +
                            QStringLiteral("in the options window.");
    if (rt::MsgBox(request, rt::vbOKCancel, QStringLiteral("Computer Speed Measurement Request")) != rt::vbOK) {
        setComputerSpeed(kDefaultSpeed);
        return;
    }
    forms::Form& window = frmGrid->window();
    window.setMousePointer(forms::vbHourglass);
    // At engine start the window is not shown yet.
    if (!window.Visible()) window.setVisible(true);
    rt::DoEvents();
    rt::DoEvents();
    const auto speed = com::CreateObject<Utilities::_clsComputerSpeed>(Utilities::CLSID_clsComputerSpeed);
    int32_t measured = 0;
    com::check(speed->GetComputerSpeed(&window, frmGrid->StopWatch, &measured));
    setComputerSpeed(measured);
    window.setMousePointer(forms::vbDefault);
    rt::MsgBox(QStringLiteral("The speed of your computer was measured successfully.") + kLineEnd +
                   QStringLiteral("No further measurements will be required.") + kLineEnd + kLineEnd +
                   QStringLiteral("Have fun!"),
               rt::vbExclamation | rt::vbOKOnly, QStringLiteral("Success"));
}

void clsGrid::OptionDefaultsSave()
{
    for (int16_t n = 1; n <= 8; ++n) store(kDirections, kDirectionKeys[n], SearchDirections[std::size_t(n)]);
    store(kOptions, QStringLiteral("MemorizeReductionFactor"), MemorizeReductionFactor());
    store(kOptions, QStringLiteral("BonusSequence"), BonusSequence());
    store(kOptions, QStringLiteral("TimeLimit"), TimeLimit());
    store(kOptions, QStringLiteral("ShowVerse"), ShowVerse());
    store(kOptions, QStringLiteral("TimeMax"), TimeMax());
    // Last: an unmeasured speed ("0") makes the next start restore the
    // defaults, so a restore cut short is finished rather than kept half done.
    store(kOptions, QStringLiteral("ComputerSpeed"), ComputerSpeed());
}

QString clsGrid::GridGameName() const
{
    QString name = frmGrid->pnlGameName->Caption();
    if (GameSelected() != gdSearch()) name += QStringLiteral(" - Memorize");
    return name;
}

int32_t clsGrid::Score() const
{
    return rt::Variant(frmGrid->lblScore->Caption()).toInt32();
}

bool clsGrid::GridSearchDirection(int16_t Index) const
{
    checkDirection(Index);
    return SearchDirections[std::size_t(Index)];
}

void clsGrid::setGridSearchDirection(int16_t Index, bool value)
{
    checkDirection(Index);
    SearchDirections[std::size_t(Index)] = value;
}

bool clsGrid::ValidSearchDirection(const rt::Variant& Index) const
{
    return GridSearchDirection(Index.toInt16());
}
