#pragma once
// The reader of the two built-in messages: every block wrapped into lines,
// the topics as buttons on the left, 18 lines in view at a time in two
// labels of nine, moved with the scroll bar. Modeless; it lives on after the
// clsMessage that opened it is released.
#include <QStringList>

#include <optional>

#include "Forms.h"

namespace Utilities {

struct MessageBlock;

class frmMessage final : public forms::Form {
    Q_OBJECT
    Q_PROPERTY(int MessageId READ MessageId WRITE setMessageId)
    Q_PROPERTY(int Believer READ Believer WRITE setBeliever)
    Q_PROPERTY(int Unbeliever READ Unbeliever WRITE setUnbeliever)
    Q_PROPERTY(QString VersionStr READ VersionStr)
    Q_PROPERTY(int VersionLong READ VersionLong)

public:
    frmMessage();
    ~frmMessage() override;

    int16_t MessageId() const { return mMessageId; }
    void setMessageId(int id) { mMessageId = static_cast<int16_t>(id); }
    int16_t Believer() const { return mBeliever; }
    void setBeliever(int id) { mBeliever = static_cast<int16_t>(id); }
    int16_t Unbeliever() const { return mUnbeliever; }
    void setUnbeliever(int id) { mUnbeliever = static_cast<int16_t>(id); }
    QString VersionStr() const;
    int32_t VersionLong() const { return 100; }

    // Once nobody holds the window any more, its unload also ends it.
    void releaseWhenUnloaded();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    void LoadBelieverMessage();
    void LoadUnbelieverMessage();
    // Runs a block's builder with errors ignored: a block that fails is skipped.
    void appendBlock(const MessageBlock& block);
    void PageLoadAppend(const QString& MessageText, const std::optional<QString>& Topic = std::nullopt);
    // The scroll bar over the lines loaded so far.
    void PageRange();
    void PageFirst();
    void PageShow(int PageNumber);
    // Lines(x); 9 outside the lines loaded.
    const QString& line(int x) const;

    void cmdContents_Click(int Index);
    void cmdExit_Click();
    void hscPage_Change();
    void hscPage_Scroll();

    forms::Image* Image1;
    forms::Label* lblPage1;
    forms::Label* lblPage2;
    forms::SSPanel* SSPanel1;
    forms::ControlArray<forms::SSCommand> cmdContents;
    forms::SSPanel* SSPanel2;
    forms::HScrollBar* hscPage;
    forms::SSCommand* cmdExit;

    int16_t mMessageId = 0;
    int16_t mBeliever = 0;
    int16_t mUnbeliever = 0;
    // The wrapped lines of the message, 1..upper bound; element 0 is never filled.
    QStringList Lines{QString()};
    int16_t TopicCount = 0;
    int16_t LastTopic = 1;
    int DefaultForeColor = 0;
    bool mReleaseWhenUnloaded = false;
};

} // namespace Utilities
