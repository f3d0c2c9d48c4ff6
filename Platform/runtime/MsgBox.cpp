/*
 * Shows a message box, or hands it to the newest test answerer instead. MsgBox splits the style
 * into a button set, an icon and a default button. When an answerer is installed, it logs the box
 * and answers from its function or its script. Otherwise showBox builds a QMessageBox with one
 * button per answer of the set, left to right, and maps the clicked button back to its answer.
 * Answerers form a stack through gAnswerer and each one's mPrevious, so a newer answerer hides
 * older ones until it is destroyed.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace rt {

namespace {

// Top of the answerer stack; while it is null, real boxes are shown.
MsgBoxAnswerer* gAnswerer = nullptr; // the newest installed answerer

// The answers of each button set, left to right.
std::vector<int> answersOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// A default button beyond the set falls back to the first, as the original does.
int defaultAnswer(const MsgBoxRecord& box)
{
    const std::vector<int> answers = answersOf(box.buttons);
    // The default-button flag counts in steps of 256: vbDefaultButton3 (512) gives index 2, which
    // a Yes/No box lacks, so that box falls back to Yes; 0x300 gives index 3 and falls back on
    // every set.
    const std::size_t index = static_cast<std::size_t>(box.defaultButton / vbDefaultButton2);
    return index < answers.size() ? answers[index] : answers.front();
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    // Of the answers answersOf gives, only vbNo is left to reach this case.
    default: return QMessageBox::No;
    }
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int showBox(const MsgBoxRecord& box)
{
    // Without a QApplication no widget can be made, so the default button's answer is returned and
    // nothing is shown.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return defaultAnswer(box);

    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    // CR LF in the prompt becomes LF, so no stray CR reaches the box.
    QMessageBox mb(iconOf(box.icon), box.title, QString(box.text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                   QMessageBox::NoButton, owner);
    // Plain text keeps characters such as "<" and "&" in a prompt from being read as markup.
    mb.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = answersOf(box.buttons);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int answer : answers) buttons.emplace_back(mb.addButton(standardButton(answer)), answer);
    const int fallback = defaultAnswer(box);
    for (const auto& [button, answer] : buttons)
        if (answer == fallback) mb.setDefaultButton(static_cast<QPushButton*>(button));
    // Qt's own choice of the escape button stands: Cancel where there is one,
    // OK on a box with only OK, No on a Yes/No box.

    mb.exec();
    for (const auto& [button, answer] : buttons)
        if (mb.clickedButton() == button) return answer;
    // Reached only when the clicked button is none of those added.
    return fallback;
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MsgBoxRecord box;
    // An empty title takes the application's name; the masks then keep bits 0 to 2 for the
    // buttons, 0x70 for the icon and 0x300 for the default, so 4|32|256 is Yes/No with a question
    // icon and No as default.
    box.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    box.text = prompt;
    box.buttons = style & 7;
    box.icon = style & 0x70;
    box.defaultButton = style & 0x300;
    if (gAnswerer) return gAnswerer->answerFor(box);
    return showBox(box);
}

MsgBoxAnswerer::MsgBoxAnswerer(std::function<int(const MsgBoxRecord&)> answer)
    : mAnswer(std::move(answer)), mPrevious(gAnswerer)
{
    gAnswerer = this;
}

MsgBoxAnswerer::MsgBoxAnswerer(std::vector<int> script) : mScript(std::move(script)), mPrevious(gAnswerer)
{
    gAnswerer = this;
}

MsgBoxAnswerer::~MsgBoxAnswerer()
{
    // Normally the newest goes first; one destroyed out of turn is unlinked.
    if (gAnswerer == this) {
        gAnswerer = mPrevious;
        return;
    }
    // Walks from the newest answerer toward older ones to find the one linked to this answerer,
    // then links it past this one; an answerer found in no chain changes nothing.
    for (MsgBoxAnswerer* a = gAnswerer; a; a = a->mPrevious)
        if (a->mPrevious == this) {
            a->mPrevious = mPrevious;
            return;
        }
}

int MsgBoxAnswerer::answerFor(const MsgBoxRecord& box)
{
    mLog.push_back(box);
    int answer = 0;
    // The function takes precedence over the script, and a used-up script leaves 0, which means
    // the default button.
    if (mAnswer) answer = mAnswer(box);
    else if (mNext < mScript.size()) answer = mScript[mNext++];
    if (answer == 0) return defaultAnswer(box);
    const std::vector<int> answers = answersOf(box.buttons);
    // An answer the box has no button for is only warned about and still returned, so the caller
    // sees it as given.
    if (std::find(answers.begin(), answers.end(), answer) == answers.end())
        qWarning("MsgBoxAnswerer: answer %d is not a button of the box \"%s\"", answer, qPrintable(box.title));
    return answer;
}

} // namespace rt
