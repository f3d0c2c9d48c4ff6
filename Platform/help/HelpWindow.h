#pragma once
// The help window: the help document in a browser, scrolled to one topic,
// with a status line for what could not be shown. Like a help viewer of its
// own, it takes input while a modal window of its owner is open; Escape
// closes it.
#include <QDateTime>
#include <QString>
#include <QWidget>

#include "help_export.h"

class QLabel;
class QTextBrowser;

namespace help {

class HELP_EXPORT HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows `file` at the anchor `topic` ("" for the contents). The file is
    // read again when it differs from the one shown or has changed since.
    void showTopic(const QString& file, const QString& topic);

    QTextBrowser* browser() const { return mBrowser; }
    // The anchor scrolled to: the topic asked for, "contents", or "" for the top.
    QString topic() const { return mTopic; }
    QString statusText() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool hasAnchor(const QString& name) const;

    QTextBrowser* mBrowser;
    QLabel* mStatus;
    QString mTopic;
    QDateTime mLoadedModified;
};

} // namespace help
