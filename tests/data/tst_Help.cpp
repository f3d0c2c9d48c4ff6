// SEARCH.HLP in the program folder: the topics the program opens by context
// number, the contents, the topics a player needs, and no unfinished text.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class tst_Help : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void anchors_data();
    void anchors();
    void linksLeadToAnchors();
    void topics_data();
    void topics();
    void unfinishedText_data();
    void unfinishedText();

private:
    QString text_;
    QSet<QString> anchors_;
};

// Reads SEARCH.HLP from the folder named by WORDGLEN_PROGRAM_DIR as UTF-8 text and collects every
// anchor name once, so the later tests only look names up in the set.
void tst_Help::initTestCase()
{
    QFile file(QDir(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR")).filePath(QStringLiteral("SEARCH.HLP")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + " is missing"));
    text_ = QString::fromUtf8(file.readAll());
    // Takes the quoted value of a name or id attribute inside any a tag, in any case, so both <A
    // NAME="660"> and <a href="x" id="contents"> add a name; a name that appears twice is kept
    // once.
    static const QRegularExpression anchor(QStringLiteral(R"re(<a\s[^>]*\b(?:name|id)\s*=\s*"([^"]+)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const auto& match : anchor.globalMatch(text_))
        anchors_.insert(match.captured(1));
}

void tst_Help::anchors_data()
{
    QTest::addColumn<QString>("anchor");
    // Context numbers are anchor names written as text, so "660" must appear as name="660" or
    // id="660".
    QTest::newRow("contents") << "contents";
    QTest::newRow("book selection") << "660";
    QTest::newRow("options") << "790";
    QTest::newRow("verse editor") << "1060";
}

void tst_Help::anchors()
{
    QFETCH(QString, anchor);
    QVERIFY2(anchors_.contains(anchor), qPrintable(anchor));
}

void tst_Help::linksLeadToAnchors()
{
    // Only links inside the document ("#...") are matched; a link to another file is never
    // checked.
    static const QRegularExpression link(QStringLiteral(R"re(href\s*=\s*"#([^"]+)")re"), QRegularExpression::CaseInsensitiveOption);
    int links = 0;
    for (const auto& match : link.globalMatch(text_)) {
        ++links;
        QVERIFY2(anchors_.contains(match.captured(1)), qPrintable(match.captured(1)));
    }
    // Without this, a file with no links at all would pass the loop unchecked.
    QVERIFY(links > 0);
}

void tst_Help::topics_data()
{
    // A heading for each topic a player needs.
    QTest::addColumn<QString>("heading");
    QTest::newRow("word search") << "word search";
    // Each value is a regular expression fragment: "memori[sz]" accepts either spelling and
    // "trac|typ" either word.
    QTest::newRow("memorisation game") << "memori[sz]";
    QTest::newRow("tracing and typing") << "trac|typ";
    QTest::newRow("scoring and bonus") << "bonus";
    QTest::newRow("board designer") << "design";
    QTest::newRow("book selection") << "book";
    QTest::newRow("options") << "option";
    QTest::newRow("verse editor") << "verse";
    QTest::newRow("high scores") << "high score";
}

// The fragment sits in its own group so an alternation stays inside the heading. It must follow an
// h1 to h3 opening tag, an optional anchor tag and heading text with no further tag, so "<h2><a
// name="790">Options</a>" matches "option".
void tst_Help::topics()
{
    QFETCH(QString, heading);
    // The heading's text may stand inside its topic anchor.
    const QRegularExpression pattern("<h[1-3][^>]*>(?:<a [^>]*>)?[^<]*(" + heading + ")",
                                     QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(pattern.match(text_).hasMatch(), qPrintable(heading));
}

void tst_Help::unfinishedText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("TODO") << "\\bTODO\\b";
    QTest::newRow("FIXME") << "\\bFIXME\\b";
    QTest::newRow("TBD") << "\\bTBD\\b";
    QTest::newRow("placeholder") << "placeholder";
    QTest::newRow("lorem ipsum") << "lorem ipsum";
}

void tst_Help::unfinishedText()
{
    QFETCH(QString, pattern);
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    const auto match = expression.match(text_);
    // On failure the message shows 100 characters starting 40 before the match; qMax keeps the
    // start at 0 for a match near the top of the file.
    QVERIFY2(!match.hasMatch(), qPrintable(text_.mid(qMax(0, match.capturedStart() - 40), 100)));
}

QTEST_GUILESS_MAIN(tst_Help)
#include "tst_Help.moc"
