// Option defaults: the estimate behind the difficulty, the first and later
// loads from the settings store, and the small engine values.
#include "EngineFixture.h"

namespace {

// Checks how the grid's option defaults come about: the search-tree estimate and the build effort
// that the difficulty factor rests on, the factor chosen from a computer speed, and a first load
// that asks to measure the speed and stores every default. It also covers later loads that only
// read stored values, and what happens when the stored speed is missing, unmeasured or unusable.
// Each test works on the global gGrid, and the settings store is read back through setting and
// settingsBytes to tell what a load wrote. Message boxes are answered by rt::MsgBoxAnswerer,
// either with each box's default or through declineTheMeasurement.
const QString kApp = QStringLiteral("Wordglen");
const QString kOptions = QStringLiteral("OptionDefaults");
const QString kDirections = QStringLiteral("SearchDirections");
// The keys follow direction numbers 1 to 8, so Left, the fourth key, is direction 4; laterRun and
// unusableSpeed rely on this when they expect n != 4 to be off.
const QStringList kDirectionKeys = {"UpLeft", "Up", "UpRight", "Left", "Right", "DownLeft", "Down", "DownRight"};

QString setting(const QString& section, const QString& key)
{
    return rt::GetSetting(kApp, section, key, QStringLiteral("<none>"));
}

QByteArray settingsBytes()
{
    QFile file(rt::settingsFile(kApp));
    // A file that is absent or cannot be opened gives an empty array, so two reads can still be
    // compared before anything is saved.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The speed question answered Cancel; every other box with its default.
int declineTheMeasurement(const rt::MsgBoxRecord& box)
{
    return box.title == QStringLiteral("Computer Speed Measurement Request") ? rt::vbCancel : 0;
}

// Runs call and returns the Number of an rt::Error it throws, or nullopt if it returns normally;
// other exception types pass through.
std::optional<int32_t> raisedNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::Error& e) {
        return e.Number;
    }
    return std::nullopt;
}

} // namespace

class tst_Options : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a reset fixture, and gGrid is reset after each test.
    void init() { fixture.reset(); }
    void cleanup() { gGrid.reset(); }

    void searchTreeSize_data();
    void searchTreeSize();
    void difficultyFromSpeed_data();
    void difficultyFromSpeed();
    void buildEffort_data();
    void buildEffort();
    void firstRun();
    void firstRunMeasures();
    void laterRun();
    void missingFactorKey();
    void unmeasuredSpeed_data();
    void unmeasuredSpeed();
    void unusableSpeed_data();
    void unusableSpeed();
    void directions();
    void windowValues();

private:
    EngineFixture fixture;
};

void tst_Options::searchTreeSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("four");
    QTest::addColumn<int>("expected");
    // Each value is four times the one before plus one (6·4+1=25, 25·4+1=101); at length 12 the
    // next step, 6640981·4+1, would pass 21474836, and the result stops there.
    const int withStart[] = {6, 25, 101, 405, 1621, 6485, 25941, 103765, 415061, 1660245, 6640981, 21474836};
    for (int f = 1; f <= 12; ++f)
        QTest::addRow("start, four, %d", f) << f << true << true << withStart[f - 1];
    // Without the start flag the sizes are 1+4+…+4^(length−1): length 3 gives 1+4+16=21 and length
    // 5 gives 341; length 0 counts as 1, like length 1, and lengths 13 and 40 stop at 21474836.
    const std::pair<int, int> plain[] = {{0, 1}, {1, 1}, {2, 5}, {3, 21}, {5, 341}, {8, 21845}, {12, 5592405},
                                         {13, 21474836}, {40, 21474836}};
    for (const auto& [length, size] : plain) QTest::addRow("four, %d", length) << length << false << true << size;
    // Without the third argument the enabled directions count: all eight.
    const std::pair<int, int> eight[] = {{0, 10}, {1, 10}, {2, 81}, {3, 649}, {5, 41545}, {10, 21474836}};
    // Each step multiplies by eight instead of four: 10·8+1=81, 81·8+1=649, and two more steps
    // give 41545 for length 5.
    for (const auto& [length, size] : eight) QTest::addRow("start, eight, %d", length) << length << true << false << size;
}

void tst_Options::searchTreeSize()
{
    QFETCH(int, length);
    QFETCH(bool, start);
    QFETCH(bool, four);
    QFETCH(int, expected);
    // All eight directions are enabled first, because the rows with four false take their
    // branching from the enabled count.
    for (int16_t n = 1; n <= 8; ++n) gGrid->setGridSearchDirection(n, true);
    QCOMPARE(G::SearchTreeSize(*gGrid, int16_t(length), start, four), expected);
}

void tst_Options::difficultyFromSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("factor");
    // 131000, the speed that a declined measurement stores, maps to factor 4, the value firstRun
    // expects.
    QTest::newRow("declined measurement") << 131000 << 4;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -50 << 1;
    QTest::newRow("slow") << 1000 << 1;
    QTest::newRow("faster") << 5000 << 2;
    // 6640981, the start-and-four tree size for length 11, times 10.6 is 70394398.6, so this speed
    // stays at 8 and one more reaches 9; the largest int also gives only 9.
    QTest::newRow("exactly 10.6 times the estimate for 11") << 70394398 << 8;
    QTest::newRow("above 70394398.6") << 70394399 << 9;
    QTest::newRow("largest") << 2147483647 << 9;
}

void tst_Options::difficultyFromSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, factor);
    gGrid->setComputerSpeed(speed);
    // The getter returns the stored speed unchanged, even zero or negative, while the factor for
    // those is 1.
    QCOMPARE(gGrid->ComputerSpeed(), speed);
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(factor));
}

void tst_Options::buildEffort_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("effort");
    // The effort is 100 times the four-direction, no-start tree size for a length equal to the
    // factor: factor 4 gives 100·(1+4+16+64)=8500 and factor 7 gives 100·5461.
    QTest::newRow("1") << 1 << 100;
    QTest::newRow("4") << 4 << 8500;
    QTest::newRow("7") << 7 << 546100;
    QTest::newRow("12") << 12 << 559240500;
}

void tst_Options::buildEffort()
{
    QFETCH(int, factor);
    QFETCH(int, effort);
    gGrid->setMemorizeReductionFactor(int16_t(factor));
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(factor));
    QCOMPARE(G::MaxBuildEffort(*gGrid), effort);
}

void tst_Options::firstRun()
{
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes(declineTheMeasurement);
    QVERIFY(gGrid->Initialize(w));
    // Declining shows no success box, so the question is the only box.
    QCOMPARE(boxes.log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = boxes.log().front();
    QCOMPARE(box.title, QStringLiteral("Computer Speed Measurement Request"));
    QCOMPARE(box.buttons, int(rt::vbOKCancel));
    QCOMPARE(box.icon, 0);
    QCOMPARE(box.text, QStringLiteral("The speed of your computer should be measured.\r\n"
                                      "This will take approximately 10 seconds.  During this\r\n"
                                      "time, the window will occasionally flash.\r\n"
                                      "\r\n"
                                      "This measurement is used to create the initial program\r\n"
                                      "defaults.  You can later change the default values\r\n"
                                      "in the options window."));
    QVERIFY(!w.Visible()); // no measurement, so the window was not shown
    // With no measurement the speed is 131000 and, as difficultyFromSpeed shows, the factor is 4.
    QCOMPARE(gGrid->ComputerSpeed(), 131000);
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(4));
    QCOMPARE(gGrid->TimeLimit(), int16_t(180));
    QCOMPARE(gGrid->TimeMax(), int16_t(3599));
    QCOMPARE(gGrid->BonusSequence(), int16_t(1));
    QVERIFY(gGrid->ShowVerse());
    // A first run writes every default to the store, each of the eight direction keys as True and
    // each option as text.
    for (const QString& key : kDirectionKeys) QCOMPARE(setting(kDirections, key), QStringLiteral("True"));
    QCOMPARE(setting(kOptions, "ComputerSpeed"), QStringLiteral("131000"));
    QCOMPARE(setting(kOptions, "MemorizeReductionFactor"), QStringLiteral("4"));
    QCOMPARE(setting(kOptions, "BonusSequence"), QStringLiteral("1"));
    QCOMPARE(setting(kOptions, "TimeLimit"), QStringLiteral("180"));
    QCOMPARE(setting(kOptions, "ShowVerse"), QStringLiteral("True"));
    QCOMPARE(setting(kOptions, "TimeMax"), QStringLiteral("3599"));
}

void tst_Options::firstRunMeasures()
{
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes; // OK to the question
    gGrid->frmGrid = &w;
    gGrid->OptionDefaultsLoad();
    // Two boxes appear: the question, answered OK, then the success report checked below.
    QCOMPARE(boxes.log().size(), std::size_t(2));
    const rt::MsgBoxRecord& success = boxes.log().back();
    QCOMPARE(success.title, QStringLiteral("Success"));
    QCOMPARE(success.icon, int(rt::vbExclamation));
    QCOMPARE(success.text, QStringLiteral("The speed of your computer was measured successfully.\r\n"
                                          "No further measurements will be required.\r\n\r\nHave fun!"));
    // The measurement shows the window and must leave the mouse pointer at its default.
    QVERIFY(w.Visible());
    QCOMPARE(w.MousePointer(), int(forms::vbDefault));
    // The measured value depends on the machine, so only its sign and the match between the stored
    // text and the loaded value are checked.
    QVERIFY(gGrid->ComputerSpeed() > 0);
    QCOMPARE(setting(kOptions, "ComputerSpeed"), QString::number(gGrid->ComputerSpeed()));
    QCOMPARE(setting(kOptions, "MemorizeReductionFactor"), QString::number(gGrid->MemorizeReductionFactor()));
}

void tst_Options::laterRun()
{
    rt::SaveSetting(kApp, kOptions, "ComputerSpeed", "500000");
    rt::SaveSetting(kApp, kOptions, "MemorizeReductionFactor", "10");
    rt::SaveSetting(kApp, kOptions, "BonusSequence", "2");
    rt::SaveSetting(kApp, kOptions, "TimeLimit", "240");
    rt::SaveSetting(kApp, kOptions, "ShowVerse", "False");
    rt::SaveSetting(kApp, kOptions, "TimeMax", "1200");
    rt::SaveSetting(kApp, kDirections, "Left", "False");
    // The raw bytes are taken before the load; they must be unchanged afterwards, so a later load
    // writes nothing back.
    const QByteArray before = settingsBytes();
    rt::MsgBoxAnswerer boxes;
    gGrid->OptionDefaultsLoad();
    QCOMPARE(boxes.log().size(), std::size_t(0));
    QCOMPARE(settingsBytes(), before); // nothing stored
    QCOMPARE(gGrid->ComputerSpeed(), 500000);
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(10));
    // Factor 10 gives 100·(4^10−1)/3 = 100·349525.
    QCOMPARE(G::MaxBuildEffort(*gGrid), 100 * 349525);
    QCOMPARE(gGrid->BonusSequence(), int16_t(2));
    QCOMPARE(gGrid->TimeLimit(), int16_t(240));
    QVERIFY(!gGrid->ShowVerse());
    QCOMPARE(gGrid->TimeMax(), int16_t(1200));
    // Only Left, direction 4, was saved as False; the other directions were never saved and load
    // as enabled.
    for (int16_t n = 1; n <= 8; ++n) QCOMPARE(gGrid->GridSearchDirection(n), n != 4);
}

void tst_Options::missingFactorKey()
{
    // Only the speed key is stored, which is enough for the load to ask nothing.
    EngineFixture::storeMeasuredSpeed(QStringLiteral("131000"));
    rt::MsgBoxAnswerer boxes;
    gGrid->OptionDefaultsLoad();
    QCOMPARE(boxes.log().size(), std::size_t(0));
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(7)); // not the 4 of the speed
    // 546100 is the effort for factor 7, so the build budget follows the fallback factor, not the
    // speed.
    QCOMPARE(G::MaxBuildEffort(*gGrid), 546100);
    QCOMPARE(gGrid->TimeLimit(), int16_t(180));
    QCOMPARE(gGrid->TimeMax(), int16_t(3599));
    // The fallback factor is used but not written to the store.
    QCOMPARE(setting(kOptions, "MemorizeReductionFactor"), QStringLiteral("<none>"));
}

void tst_Options::unmeasuredSpeed_data()
{
    QTest::addColumn<QString>("speed");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
}

void tst_Options::unmeasuredSpeed()
{
    QFETCH(QString, speed);
    // A stored speed of zero or below counts as unmeasured: the question comes back, and declining
    // stores 131000 over it.
    EngineFixture::storeMeasuredSpeed(speed);
    rt::MsgBoxAnswerer boxes(declineTheMeasurement);
    gGrid->OptionDefaultsLoad();
    QCOMPARE(boxes.log().size(), std::size_t(1));
    QCOMPARE(setting(kOptions, "ComputerSpeed"), QStringLiteral("131000"));
}

void tst_Options::unusableSpeed_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("loaded");
    QTest::newRow("not a number") << "fast" << true << 131000;
    // Text that does not parse or does not fit in 32 bits is asked about again, as is any count
    // above 2147483640.
    QTest::newRow("beyond 32 bits") << "3000000000" << true << 131000;
    QTest::newRow("above the measurement's largest count") << "2147483641" << true << 131000;
    // What a fast computer measures is taken, and not asked for again.
    QTest::newRow("the measurement's largest count") << "2147483640" << false << 2147483640;
    QTest::newRow("above a hundred million") << "150000000" << false << 150000000;
}

void tst_Options::unusableSpeed()
{
    QFETCH(QString, speed);
    QFETCH(bool, asked);
    QFETCH(int, loaded);
    EngineFixture::storeMeasuredSpeed(speed);
    // The other options are stored with non-default values, so the checks below show whether the
    // load overwrote them.
    rt::SaveSetting(kApp, kOptions, "MemorizeReductionFactor", "10");
    rt::SaveSetting(kApp, kOptions, "BonusSequence", "2");
    rt::SaveSetting(kApp, kOptions, "TimeLimit", "300");
    rt::SaveSetting(kApp, kOptions, "ShowVerse", "False");
    rt::SaveSetting(kApp, kOptions, "TimeMax", "1200");
    rt::SaveSetting(kApp, kDirections, "Left", "False");
    rt::MsgBoxAnswerer boxes(declineTheMeasurement);
    gGrid->OptionDefaultsLoad();
    QCOMPARE(boxes.log().size(), std::size_t(asked ? 1 : 0));
    QCOMPARE(gGrid->ComputerSpeed(), loaded);
    // When the question was asked, the declined 131000 replaces the stored text; otherwise the
    // stored text stays exactly as saved.
    QCOMPARE(setting(kOptions, "ComputerSpeed"), asked ? QString::number(loaded) : speed);
    // Only the speed is replaced: every other option as it was saved, in use and stored.
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(10));
    QCOMPARE(gGrid->BonusSequence(), int16_t(2));
    QCOMPARE(gGrid->TimeLimit(), int16_t(300));
    QVERIFY(!gGrid->ShowVerse());
    QCOMPARE(gGrid->TimeMax(), int16_t(1200));
    for (int16_t n = 1; n <= 8; ++n) QCOMPARE(gGrid->GridSearchDirection(n), n != 4);
    QCOMPARE(setting(kOptions, "TimeLimit"), QStringLiteral("300"));
    QCOMPARE(setting(kOptions, "MemorizeReductionFactor"), QStringLiteral("10"));
    QCOMPARE(setting(kDirections, "Left"), QStringLiteral("False"));
    // The Up key was never written, and the load did not write it either.
    QCOMPARE(setting(kDirections, "Up"), QStringLiteral("<none>"));
}

void tst_Options::directions()
{
    gGrid->setGridSearchDirection(3, false);
    QVERIFY(!gGrid->GridSearchDirection(3));
    // A disabled direction is not valid for a search, checked here through the string overload.
    QVERIFY(!gGrid->ValidSearchDirection(QStringLiteral("3")));
    // Direction numbers out of range, 9 or 0, raise error number 9 from the getter, the setter and
    // ValidSearchDirection alike.
    QCOMPARE(raisedNumber([] { gGrid->GridSearchDirection(9); }), std::optional<int32_t>(9));
    QCOMPARE(raisedNumber([] { gGrid->setGridSearchDirection(0, true); }), std::optional<int32_t>(9));
    QCOMPARE(raisedNumber([] { gGrid->ValidSearchDirection(int16_t(9)); }), std::optional<int32_t>(9));
}

void tst_Options::windowValues()
{
    // A stored speed keeps Initialize from asking, so the box log must still be empty at the end.
    EngineFixture::storeMeasuredSpeed();
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes;
    QVERIFY(gGrid->Initialize(w));
    gGrid->setBonusScore(12);
    QCOMPARE(w.pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  12"));
    QCOMPARE(gGrid->BonusScore(), int16_t(12));
    // Score reads the label caption back as a number, so a caption set directly is what Score
    // returns.
    w.lblScore->setCaption(QStringLiteral("1234"));
    QCOMPARE(gGrid->Score(), 1234);
    // No game yet, so not the word search.
    QCOMPARE(gGrid->GameSelected(), int16_t(0));
    QCOMPARE(gGrid->GridGameName(), QStringLiteral("Custom - Memorize"));
    // Only the search game drops the Memorize suffix; game 11 and the unselected 0 both keep it.
    G::setGameSelected(*gGrid, gGrid->gdSearch());
    QCOMPARE(gGrid->GridGameName(), QStringLiteral("Custom"));
    G::setGameSelected(*gGrid, 11);
    QCOMPARE(gGrid->GridGameName(), QStringLiteral("Custom - Memorize"));
    gGrid->setHighScorePlayer(QStringLiteral("Ann"));
    QCOMPARE(gGrid->HighScorePlayer(), QStringLiteral("Ann"));
    QCOMPARE(boxes.log().size(), std::size_t(0));
}

QTEST_MAIN(tst_Options)
#include "tst_Options.moc"
