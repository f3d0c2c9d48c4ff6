// The message reader over texts of the test's own, which stand in place of
// the library's blocks (the test's resources are found first): every block
// of the message to believers too long to be wrapped, so that the message to
// unbelievers loses the two it shares with it, and an introduction to
// unbelievers written beyond ASCII.
#include "MessageReader.h"

#include <QScrollBar>

using namespace Utilities;

namespace {

QString fixtureText(const QString& block)
{
    QFile file(QStringLiteral(READER_TEXTS "/") + block + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList shownTopics(const QWidget* reader)
{
    QStringList topics;
    for (int i = 1; i <= 15; ++i)
        if (read(reader, "cmdContents", "Visible", i).toBool()) topics << read(reader, "cmdContents", "Caption", i).toString();
    return topics;
}

} // namespace

class TestFrmMessage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { mReaders.closeAll(); }
    void textBeyondAsciiIsUtf8();
    void overlongBlocksAreSkipped_data();
    void overlongBlocksAreSkipped();

private:
    LibraryCopy mCopy;
    MessageReaders mReaders;
};

void TestFrmMessage::textBeyondAsciiIsUtf8()
{
    const QString paragraph = fixtureText(QStringLiteral("TextUnbelieverIntroduction")).section(u'\n', 0, 0);
    QVERIFY(paragraph.contains(QChar(0x2014)) && paragraph.contains(QChar(0x03BB))); // an em dash, a Greek lambda
    QWidget* reader = mReaders.open(2);
    QVERIFY(reader);
    // The paragraph's lines, up to the empty line that ends it, joined where they were wrapped.
    QStringList lines = allLines(reader);
    lines = lines.mid(0, lines.indexOf(QString()));
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(u' '), paragraph);
}

void TestFrmMessage::overlongBlocksAreSkipped_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("topics");
    QTest::addColumn<int>("skipped");
    QTest::newRow("believers: every block") << 1 << QStringList() << 6;
    QTest::newRow("unbelievers: two blocks in the middle")
        << 2
        << QStringList{"Introduction", "Bible Accuracy", "Sin",          "Judgment",    "Hell",
                       "Good News",    "Who is Jesus",   "Only One God", "Who is Jesus", "Only One Way",
                       "Take Action",  "Salvation Prayer", "Final Warning"}
        << 2;
}

void TestFrmMessage::overlongBlocksAreSkipped()
{
    QFETCH(int, id);
    QFETCH(QStringList, topics);
    QFETCH(int, skipped);
    const qsizetype logged = mCopy.logBytes().size();
    QWidget* reader = mReaders.open(int16_t(id));
    QVERIFY(reader);
    QCOMPARE(shownTopics(reader), topics);

    // The bar runs over the lines that loaded and no further: nothing when none did.
    const QStringList lines = allLines(reader);
    QCOMPARE(lastLine(reader), std::max(1, int(lines.size())));
    auto* bar = control(reader, "hscPage")->findChild<QScrollBar*>();
    QVERIFY(bar);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(viewLines(reader, "lblPage1"), lines.isEmpty() ? QStringList() : QStringList{QString()});
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    // Each skipped block is in the library's log once; no view failed.
    const QByteArray log = mCopy.logBytes().mid(logged);
    QCOMPARE(int(log.count("\r\n-2147191394:  Extract Error")), skipped);
    QCOMPARE(int(log.count(".frmMessage.PageLoadAppend ")), skipped);
    QVERIFY2(!log.contains(".frmMessage.PageShow "), log.constData());
}

QTEST_MAIN(TestFrmMessage)
#include "tst_frmMessage.moc"
