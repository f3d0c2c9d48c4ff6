#pragma once
// Message boxes with the original's buttons, icons, default button and answer
// codes. A test installs an answerer so that no box ever blocks: each box is
// recorded and answered from a script.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "runtime_export.h"

namespace rt {

// Style flags, combined by OR: one button set, one icon, one default button.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRecord {
    QString title;
    QString text;
    int buttons = vbOKOnly;   // style & 7
    int icon = 0;             // style & 0x70
    int defaultButton = 0;    // style & 0x300
};

// Shows a modal box owned by the active window (or answers it through the
// installed answerer) and returns the answer.
RUNTIME_EXPORT int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// The test answerer: while installed, every box is appended to `log` and
// answered by `answer` (the default button's answer when it returns 0).
class RUNTIME_EXPORT MsgBoxAnswerer {
public:
    explicit MsgBoxAnswerer(std::function<int(const MsgBoxRecord&)> answer = {});
    // Answers from a script in order; once the script is used up, the default button.
    explicit MsgBoxAnswerer(std::vector<int> script);
    ~MsgBoxAnswerer();
    MsgBoxAnswerer(const MsgBoxAnswerer&) = delete;
    MsgBoxAnswerer& operator=(const MsgBoxAnswerer&) = delete;

    const std::vector<MsgBoxRecord>& log() const { return mLog; }
    int answerFor(const MsgBoxRecord& box);

private:
    std::function<int(const MsgBoxRecord&)> mAnswer;
    std::vector<int> mScript;
    std::size_t mNext = 0;
    std::vector<MsgBoxRecord> mLog;
    MsgBoxAnswerer* mPrevious = nullptr;
};

} // namespace rt
