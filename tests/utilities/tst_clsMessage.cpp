/*
 * Opens the two message reader windows through clsMessage and checks them with the helpers from
 * MessageReader.h. Each test looks at the window title and the 15 topic buttons cmdContents with
 * their Caption, Visible and Tag. It also looks at the scroll bar hscPage, whose Value is the line
 * at the top of the view, and at the two page labels lblPage1 and lblPage2 that show the view. A
 * topic's Tag is the line its block begins on, and the button of the topic holding the view's
 * first line is drawn in kBlue. Expected text is read from the block files in MESSAGES_FOLDER, and
 * cleanup closes every reader after each test.
 */
#include "MessageReader.h"

#include <QFontMetricsF>
#include <QScrollBar>

using namespace Utilities;

namespace {

constexpr int kBlue = 0xFF0000; // RGB(0, 0, 255)

// The topics of each message in order, with the block each one opens.
using Topics = QList<QPair<QString, QString>>;
// Pairs of button caption and block file name, in button order; both messages share the
// TextWhatIsBelief and TextWorksVsFaith blocks.
const Topics kBelieverTopics{{"Introduction", "TextBelieverIntroduction"}, {"Self Deception", "TextSelfDeception"},
                             {"What is Belief", "TextWhatIsBelief"},       {"Works vs. Faith", "TextWorksVsFaith"},
                             {"Are you Saved?", "TextAreYouSaved"},        {"True Faith", "TextTrueFaith"}};
// "Who is Jesus" appears twice, at buttons 7 and 9, each opening a different block; whoIsJesus
// tells them apart by index.
const Topics kUnbelieverTopics{{"Introduction", "TextUnbelieverIntroduction"},
                               {"Bible Accuracy", "TextBibleAccuracy"},
                               {"Sin", "TextSin"},
                               {"Judgment", "TextJudgment"},
                               {"Hell", "TextHell"},
                               {"Good News", "TextGoodNews"},
                               {"Who is Jesus", "TextWhoIsJesusMessiah"},
                               {"Only One God", "TextOnlyOneGod"},
                               {"Who is Jesus", "TextWhoIsJesusGod"},
                               {"Only One Way", "TextOnlyOneWay"},
                               {"What is Belief", "TextWhatIsBelief"},
                               {"Works vs. Faith", "TextWorksVsFaith"},
                               {"Take Action", "TextTakeAction"},
                               {"Salvation Prayer", "TextSalvationPrayer"},
                               {"Final Warning", "TextFinalWarning"}};

// A block as written (8-bit text in UTF-8), its line ends as they are.
QString blockText(const QString& block)
{
    // A file that cannot be opened reads as empty, so beginsBlock and contains then fail.
    QFile file(QStringLiteral(MESSAGES_FOLDER "/") + block + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The view begins with the first words of the block.
bool beginsBlock(const QString& firstLine, const QString& block)
{
    // An empty line would begin every block, so it never counts.
    return !firstLine.isEmpty() && blockText(block).startsWith(firstLine);
}

// The topic buttons in the highlight colour.
QList<int> highlighted(const QWidget* reader)
{
    QList<int> blue;
    // Buttons are numbered 1 to 15, and every one in kBlue is returned, so a single highlighted
    // topic gives a one-item list.
    for (int i = 1; i <= 15; ++i)
        if (read(reader, "cmdContents", "ForeColor", i).toInt() == kBlue) blue << i;
    return blue;
}

} // namespace

class TestClsMessage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void topics_data();
    void topics();
    void paging_data();
    void paging();
    void arrowsPageByAView();
    void linesFitThePage_data();
    void linesFitThePage();
    void highlight_data();
    void highlight();
    void whoIsJesus_data();
    void whoIsJesus();
    void otherIdsOpenNothing_data();
    void otherIdsOpenNothing();
    void closedWindowOpensAgainFromItsDesign();
    void windowOutlivesItsObject();

private:
    // Opens the message through a new clsMessage and returns its new window.
    QWidget* open(int16_t id, com::Ptr<_clsMessage>* keep = nullptr) { return mReaders.open(id, keep); }

    LibraryCopy mCopy;
    MessageReaders mReaders;
};

// Closing every window after each test keeps the shownWindows check in otherIdsOpenNothing from
// seeing earlier ones.
void TestClsMessage::cleanup() { mReaders.closeAll(); }

void TestClsMessage::topics_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Topics>("topics");
    QTest::newRow("believers") << 1 << "Message to Believers" << kBelieverTopics;
    QTest::newRow("unbelievers") << 2 << "Message to Unbelievers" << kUnbelieverTopics;
}

void TestClsMessage::topics()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(Topics, topics);
    QWidget* reader = open(int16_t(id));
    QVERIFY(reader);
    // Message 1 has six topics and message 2 has fifteen.
    QCOMPARE(reader->windowTitle(), caption);

    // The first view: the top of the first block, its topic highlighted.
    QCOMPARE(read(reader, "hscPage", "Value").toInt(), 1);
    QVERIFY(beginsBlock(firstLineInView(reader), topics.first().second));
    QCOMPARE(highlighted(reader), QList<int>{1});
    QCOMPARE(read(reader, "cmdContents", "Tag", 1).toString(), QStringLiteral("1"));

    for (int i = 1; i <= 15; ++i) {
        const bool used = i <= topics.size();
        QCOMPARE(read(reader, "cmdContents", "Visible", i).toBool(), used);
        if (!used) {
            // Each hidden, unused button carries Tag "32766".
            QCOMPARE(read(reader, "cmdContents", "Tag", i).toString(), QStringLiteral("32766"));
            continue;
        }
        QCOMPARE(read(reader, "cmdContents", "Caption", i).toString(), topics.at(i - 1).first);
        if (i == 1) continue;
        // Each topic's line begins its block, just after the empty line that ends the one before.
        QVERIFY(tag(reader, i) > tag(reader, i - 1));
        // The line just before a topic's first line must be empty, and its first line must begin
        // the topic's block.
        moveTo(reader, tag(reader, i) - 1);
        QCOMPARE(firstLineInView(reader), QString());
        moveTo(reader, tag(reader, i));
        const QString first = firstLineInView(reader);
        QVERIFY2(beginsBlock(first, topics.at(i - 1).second), qPrintable(first));
    }
}

void TestClsMessage::paging_data()
{
    QTest::addColumn<int>("fromEnd");
    QTest::addColumn<int>("page1");
    QTest::addColumn<int>("page2");
    // Lines from Value through lastLine are shown, nine per label. fromEnd 9 leaves 10 lines, nine
    // in lblPage1 and one in lblPage2; fromEnd 17 leaves 18, filling both.
    QTest::newRow("last value: only the final empty line") << 0 << 1 << 0;
    QTest::newRow("nine lines left: page 2 empty") << 8 << 9 << 0;
    QTest::newRow("ten lines left") << 9 << 9 << 1;
    QTest::newRow("a whole view") << 17 << 9 << 9;
    QTest::newRow("more than a view left") << 40 << 9 << 9;
}

void TestClsMessage::paging()
{
    QFETCH(int, fromEnd);
    QFETCH(int, page1);
    QFETCH(int, page2);
    QWidget* reader = open(2);
    QVERIFY(reader);
    moveTo(reader, lastLine(reader) - fromEnd);
    const QStringList first = viewLines(reader, "lblPage1");
    QCOMPARE(first.size(), page1);
    QCOMPARE(viewLines(reader, "lblPage2").size(), page2);
    if (fromEnd == 0) {
        // The lone final empty line shows as a single "\r\n" and belongs to the last topic, 15.
        QCOMPARE(read(reader, "lblPage1", "Caption").toString(), QStringLiteral("\r\n"));
        QCOMPARE(highlighted(reader), QList<int>{15});
    } else if (fromEnd < 18) {
        // The message ends with the last line of its last paragraph and one empty line.
        const QStringList all = first + viewLines(reader, "lblPage2");
        QCOMPARE(all.last(), QString());
        QVERIFY(!all.at(all.size() - 2).isEmpty());
    }
}

void TestClsMessage::arrowsPageByAView()
{
    QWidget* reader = open(1);
    QVERIFY(reader);
    auto* bar = control(reader, "hscPage")->findChild<QScrollBar*>();
    QVERIFY(bar);
    const QStringList secondView = [&] {
        moveTo(reader, 19);
        return viewLines(reader, "lblPage1");
    }();
    moveTo(reader, 1);
    // An arrow step moves a whole view of two nine-line pages: 1 + 18 = 19.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(read(reader, "hscPage", "Value").toInt(), 19);
    QCOMPARE(viewLines(reader, "lblPage1"), secondView);
    // The large step is one line.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(read(reader, "hscPage", "Value").toInt(), 20);
}

void TestClsMessage::linesFitThePage_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("believers") << 1;
    QTest::newRow("unbelievers") << 2;
}

void TestClsMessage::linesFitThePage()
{
    QFETCH(int, id);
    QWidget* reader = open(int16_t(id));
    QVERIFY(reader);
    for (const char* page : {"lblPage1", "lblPage2"}) {
        const QWidget* label = control(reader, page);
        // The window measures the lines, so the labels must draw in its font.
        QCOMPARE(label->font(), reader->font());
        // Nine lines in the label's font must fit its height.
        QVERIFY(QFontMetricsF(label->font()).lineSpacing() * 9 <= label->height());
    }
    const QWidget* label = control(reader, "lblPage1");
    const QFontMetricsF metrics(label->font());
    const QStringList lines = allLines(reader);
    // Every line of the message must fit the label's width.
    for (const QString& line : lines) QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
    // Lines are numbered 1 to lastLine, so their count equals lastLine.
    QCOMPARE(lines.size(), lastLine(reader));
}

void TestClsMessage::highlight_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("anchor"); // the topic whose first line the view is placed from; 0 the last line
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("block"); // the block of the view's first line; empty for an empty line
    QTest::newRow("first line") << 1 << 1 << 0 << 1 << "TextBelieverIntroduction";
    QTest::newRow("a topic's first line") << 1 << 3 << 0 << 3 << "TextWhatIsBelief";
    // The empty line ending a block still belongs to its topic: the line above topic 3's start
    // highlights topic 2.
    QTest::newRow("the empty line before a topic: the one before") << 1 << 3 << -1 << 2 << "";
    QTest::newRow("last line: the last topic") << 1 << 0 << 0 << 6 << "";
    // TextSinPreface has no button of its own; a line two above topic 3's start lies in it, and
    // the highlight goes to the topic before, 2. TextJesusImpact and topic 10 work the same way.
    QTest::newRow("inside TextSinPreface: Bible Accuracy") << 2 << 3 << -2 << 2 << "TextSinPreface";
    QTest::newRow("inside TextJesusImpact: Only One Way") << 2 << 11 << -2 << 10 << "TextJesusImpact";
    QTest::newRow("the last of 15 topics") << 2 << 15 << 0 << 15 << "TextFinalWarning";
}

void TestClsMessage::highlight()
{
    QFETCH(int, id);
    QFETCH(int, anchor);
    QFETCH(int, offset);
    QFETCH(int, topic);
    QFETCH(QString, block);
    QWidget* reader = open(int16_t(id));
    QVERIFY(reader);
    moveTo(reader, (anchor ? tag(reader, anchor) : lastLine(reader)) + offset);
    const QString first = firstLineInView(reader);
    if (block.isEmpty())
        QCOMPARE(first, QString());
    else
        QVERIFY2(!first.isEmpty() && blockText(block).contains(first), qPrintable(first));
    QCOMPARE(highlighted(reader), QList<int>{topic});
}

void TestClsMessage::whoIsJesus_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("block");
    QTest::newRow("the Messiah") << 7 << "TextWhoIsJesusMessiah";
    QTest::newRow("God") << 9 << "TextWhoIsJesusGod";
}

void TestClsMessage::whoIsJesus()
{
    QFETCH(int, topic);
    QFETCH(QString, block);
    QWidget* reader = open(2);
    QVERIFY(reader);
    QCOMPARE(read(reader, "cmdContents", "Caption", topic).toString(), QStringLiteral("Who is Jesus"));
    click(reader, "cmdContents", topic);
    // Clicking a topic puts its Tag into hscPage's Value.
    QCOMPARE(read(reader, "hscPage", "Value").toInt(), tag(reader, topic));
    QVERIFY(beginsBlock(firstLineInView(reader), block));
    QCOMPARE(highlighted(reader), QList<int>{topic});
}

void TestClsMessage::otherIdsOpenNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void TestClsMessage::otherIdsOpenNothing()
{
    QFETCH(int, id);
    // Ids 0, 3 and -1 give no window, and no reader is shown.
    QCOMPARE(open(int16_t(id)), nullptr);
    QVERIFY(shownWindows(kReader).isEmpty());
}

void TestClsMessage::closedWindowOpensAgainFromItsDesign()
{
    com::Ptr<_clsMessage> message;
    QWidget* unbelievers = open(2, &message);
    QVERIFY(unbelievers);
    unbelievers->close(); // the close box acts as Exit
    QVERIFY(!unbelievers->isVisible());

    // The same clsMessage object opens again. Six visible buttons and button 7 back at Tag "32766"
    // show that nothing of the fifteen-topic window carried over.
    QWidget* believers = open(1, &message);
    QVERIFY(believers);
    QCOMPARE(believers->windowTitle(), QStringLiteral("Message to Believers"));
    for (int i = 1; i <= 15; ++i) QCOMPARE(read(believers, "cmdContents", "Visible", i).toBool(), i <= 6);
    QCOMPARE(read(believers, "cmdContents", "Tag", 7).toString(), QStringLiteral("32766"));
}

void TestClsMessage::windowOutlivesItsObject()
{
    com::Ptr<_clsMessage> message;
    // A QPointer turns null when its widget is deleted, which shows when the window is gone.
    QPointer<QWidget> reader = open(1, &message);
    QVERIFY(reader);
    message.reset();
    mReaders.release();
    flushDeletes();
    // With the object and the test's references released, the window is still shown.
    QVERIFY(reader && reader->isVisible());
    click(reader, "cmdExit");
    flushDeletes();
    // Exit deletes the window once the pending deletions run.
    QVERIFY(!reader);
}

// The readers are widgets, so this file uses QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(TestClsMessage)
#include "tst_clsMessage.moc"
