/*
 * Exercises rt::MsgBox in two ways. With an rt::MsgBoxAnswerer in scope, boxes are answered
 * without being shown and each request is logged. With no answerer, a real QMessageBox appears,
 * and a polling timer inspects it and presses one of its buttons. An answerer takes a script of
 * answers, an answer function or nothing; when none of these supplies an answer, the box's default
 * button does. Answerers nest, and the newest one in scope takes each box.
 */
#include "MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestMsgBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void scriptedAnswersAndRecord();
    void defaultAnswers_data();
    void defaultAnswers();
    void answerFunction();
    void newestAnswererWins();
    void realBox_data();
    void realBox();
};

// The name set here is the title expected for log[3] and for the real-box row with an empty title,
// so it must be set before any test slot runs.
void TestMsgBox::initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Wordglen")); }

void TestMsgBox::scriptedAnswersAndRecord()
{
    // The answerer lives until this function returns and spends its script in order, one entry per
    // box: the first box gets Yes and the second No.
    rt::MsgBoxAnswerer answerer(std::vector<int>{rt::vbYes, rt::vbNo});
    // Button set, icon and default-button flags are packed into one style value; each logged
    // record holds them again as separate buttons, icon and defaultButton fields.
    const int style = rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2;
    QCOMPARE(rt::MsgBox(QStringLiteral("Save the design?"), style, QStringLiteral("Confirm Save Request")), int(rt::vbYes));
    QCOMPARE(rt::MsgBox(QStringLiteral("Restore?"), style, QStringLiteral("Confirm Restore Request")), int(rt::vbNo));
    // The script is used up: the default button (the second, No) answers.
    QCOMPARE(rt::MsgBox(QStringLiteral("Again?"), style, QStringLiteral("Confirm Save Request")), int(rt::vbNo));
    // An empty title is the application's name; OK only with no icon is the plain form.
    QCOMPARE(rt::MsgBox(QStringLiteral("Two lines\r\nof text")), int(rt::vbOK));

    // The log keeps every box seen while the answerer lives, including the one answered by its
    // default button, so four calls give four entries.
    const auto& log = answerer.log();
    QCOMPARE(log.size(), std::size_t(4));
    QCOMPARE(log[0].title, QStringLiteral("Confirm Save Request"));
    QCOMPARE(log[0].text, QStringLiteral("Save the design?"));
    QCOMPARE(log[0].buttons, int(rt::vbYesNo));
    QCOMPARE(log[0].icon, int(rt::vbQuestion));
    QCOMPARE(log[0].defaultButton, int(rt::vbDefaultButton2));
    QCOMPARE(log[1].title, QStringLiteral("Confirm Restore Request"));
    QCOMPARE(log[3].title, QStringLiteral("Wordglen"));
    QCOMPARE(log[3].text, QStringLiteral("Two lines\r\nof text"));
    // The last call passed no style, so it is logged with the vbOKOnly button set and an icon
    // field of 0.
    QCOMPARE(log[3].buttons, int(rt::vbOKOnly));
    QCOMPARE(log[3].icon, 0);
}

// Each row pairs a style with the answer its default button gives when nothing else answers. The
// default-button flag picks the first, second or third button of the set. If it names a button the
// set lacks, as vbDefaultButton3 with Yes/No, the first button answers. An icon flag, as
// vbCritical in the last row, does not change the answer.
void TestMsgBox::defaultAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK only") << int(rt::vbOKOnly) << int(rt::vbOK);
    QTest::newRow("OK Cancel, second") << (rt::vbOKCancel | rt::vbDefaultButton2) << int(rt::vbCancel);
    QTest::newRow("Yes No Cancel, third") << (rt::vbYesNoCancel | rt::vbDefaultButton3) << int(rt::vbCancel);
    QTest::newRow("Yes No, third falls back to first") << (rt::vbYesNo | rt::vbDefaultButton3) << int(rt::vbYes);
    QTest::newRow("Abort Retry Ignore, second") << (rt::vbAbortRetryIgnore | rt::vbDefaultButton2) << int(rt::vbRetry);
    QTest::newRow("Retry Cancel") << (rt::vbRetryCancel | rt::vbCritical) << int(rt::vbRetry);
}

void TestMsgBox::defaultAnswers()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    rt::MsgBoxAnswerer answerer; // no script: every box gets its default button
    QCOMPARE(rt::MsgBox(QStringLiteral("?"), style, QStringLiteral("t")), answer);
}

void TestMsgBox::answerFunction()
{
    // A nonzero return is taken as the answer; 0 leaves the box to its default button, which for
    // vbYesNo with vbDefaultButton2 is No.
    rt::MsgBoxAnswerer answerer([](const rt::MsgBoxRecord& box) {
        return box.text.contains(QStringLiteral("restore")) ? int(rt::vbYes) : 0;
    });
    QCOMPARE(rt::MsgBox(QStringLiteral("Do you want to restore?"), rt::vbYesNo | rt::vbDefaultButton2), int(rt::vbYes));
    QCOMPARE(rt::MsgBox(QStringLiteral("Something else"), rt::vbYesNo | rt::vbDefaultButton2), int(rt::vbNo));
    // Both boxes are logged, the one the function answered and the one it passed on.
    QCOMPARE(answerer.log().size(), std::size_t(2));
}

void TestMsgBox::newestAnswererWins()
{
    // While inner lives it takes the box and logs it; once its scope ends, outer answers again,
    // and outer's log shows it never saw the inner box.
    rt::MsgBoxAnswerer outer(std::vector<int>{rt::vbCancel});
    {
        rt::MsgBoxAnswerer inner(std::vector<int>{rt::vbRetry});
        QCOMPARE(rt::MsgBox(QStringLiteral("inner"), rt::vbRetryCancel), int(rt::vbRetry));
        QCOMPARE(inner.log().size(), std::size_t(1));
    }
    QCOMPARE(rt::MsgBox(QStringLiteral("outer"), rt::vbRetryCancel), int(rt::vbCancel));
    QCOMPARE(outer.log().size(), std::size_t(1));
    QCOMPARE(outer.log()[0].text, QStringLiteral("outer"));
}

// After the style and title, the columns hold what the real box must show: its QMessageBox icon,
// standard button set and default button. Then come the button the timer presses and the rt answer
// that press must give. The OK Cancel row has no default flag and expects Ok, the first button.
void TestMsgBox::realBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes No question, No by default")
        << (rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2) << "Confirm Save Request" << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << int(QMessageBox::Yes) << int(rt::vbYes);
    QTest::newRow("OK only, no icon, application title")
        << int(rt::vbOKOnly) << "" << int(QMessageBox::NoIcon) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
        << int(QMessageBox::Ok) << int(rt::vbOK);
    QTest::newRow("OK Cancel warning")
        << (rt::vbOKCancel | rt::vbExclamation) << "t" << int(QMessageBox::Warning)
        << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok) << int(QMessageBox::Cancel) << int(rt::vbCancel);
    QTest::newRow("Abort Retry Ignore, critical, third")
        << (rt::vbAbortRetryIgnore | rt::vbCritical | rt::vbDefaultButton3) << "t" << int(QMessageBox::Critical)
        << int(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore) << int(QMessageBox::Ignore)
        << int(QMessageBox::Retry) << int(rt::vbRetry);
}

// No answerer is created here, so MsgBox shows a real modal box and only returns once the timer's
// lambda has pressed a button or closed it.
void TestMsgBox::realBox()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(int, answer);

    QString seenTitle, seenText;
    // seenIcon starts at -1, which matches no expected icon, so a box that was never inspected
    // cannot pass the icon check.
    int seenButtons = 0, seenDefault = 0, seenIcon = -1;
    bool seen = false;
    // Looks at the box once it is up, then presses a button (or closes the
    // box when that button is missing, so the test cannot hang).
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // seen limits inspection to the first visible box; later ticks find it set and do
            // nothing more.
            if (!box || !box->isVisible() || seen) continue;
            seen = true;
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            // seenDefault stays 0 when the box has no default button, and 0 matches no expected
            // row.
            if (box->defaultButton()) seenDefault = box->standardButton(box->defaultButton());
            if (QAbstractButton* b = box->button(QMessageBox::StandardButton(press))) b->click();
            else box->done(-1);
        }
    });
    // MsgBox blocks this function until the box closes, so the 10 ms ticks must come from the
    // event loop the modal box runs.
    poll.start(10);
    const int result = rt::MsgBox(QStringLiteral("Line one\r\nLine two"), style, title);
    // Stopped at once after MsgBox returns, so no tick runs during the checks below.
    poll.stop();

    QVERIFY(seen);
    QCOMPARE(seenTitle, title.isEmpty() ? QStringLiteral("Wordglen") : title);
    // The text went in with \r\n line ends and must reach the box with \n alone.
    QCOMPARE(seenText, QStringLiteral("Line one\nLine two"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenDefault, defaultButton);
    // The pressed QMessageBox button must come back as the matching rt answer value.
    QCOMPARE(result, answer);
}

QTEST_MAIN(TestMsgBox)
#include "tst_MsgBox.moc"
