#include "WinHelp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include "HelpWindow.h"
#include "MsgBox.h"

namespace help {

namespace {

// One window per owner; a window deleted with its owner, or closed by the
// user, leaves a null pointer behind.
QHash<QWidget*, QPointer<HelpWindow>>& windows()
{
    static QHash<QWidget*, QPointer<HelpWindow>> all;
    return all;
}

// Empty when the file can be read, else why not.
QString unreadable(const QString& file)
{
    if (QFileInfo(file).isDir()) return QStringLiteral("it is a folder");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    return QString();
}

} // namespace

HelpWindow* helpWindow(QWidget* owner)
{
    HelpWindow* w = windows().value(owner);
    if (!w) windows().remove(owner);
    return w;
}

bool WinHelp(QWidget* owner, const QString& file, int command, qint32 data)
{
    switch (command) {
    case HELP_QUIT:
        if (HelpWindow* w = helpWindow(owner)) {
            windows().remove(owner);
            w->close();
        }
        return true;
    case HELP_CONTEXT:
    case HELP_CONTENTS: {
        const QString why = unreadable(file);
        if (!why.isEmpty()) {
            rt::MsgBox(QStringLiteral("Cannot open the help file\r\n%1\r\n(%2).")
                           .arg(QFileInfo(file).absoluteFilePath(), why),
                       rt::vbOKOnly | rt::vbExclamation, QStringLiteral("Help"));
            return false;
        }
        HelpWindow* w = helpWindow(owner);
        if (!w) {
            w = new HelpWindow(owner);
            windows().insert(owner, w);
        }
        // Shown first, so that the topic is scrolled to in the final layout.
        w->show();
        w->raise();
        w->activateWindow();
        w->showTopic(file, command == HELP_CONTEXT ? QString::number(data) : QString());
        return true;
    }
    default:
        return false;
    }
}

} // namespace help
