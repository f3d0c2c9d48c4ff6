#pragma once
// Acting inside a modal window: the test arranges what to do before the
// call that shows the window, and it runs from the window's own event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// The parent of the watches still waiting, so that a test can drop them.
inline QObject& pendingWatches()
{
    static QObject watches;
    return watches;
}

// Drops the watches whose window never came, so that none acts in a later test.
inline void stopWatching() { qDeleteAll(pendingWatches().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }

// Runs `action` once on the top-level window named `name` as soon as it is
// visible. After half a minute without it the modal window, whatever it is,
// is closed, so that a test fails instead of hanging.
inline void whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer(&pendingWatches());
    const QDeadlineTimer deadline(30000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, name, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible()) {
                timer->deleteLater();
                timer->stop();
                action(window);
                return;
            }
        }
        if (deadline.hasExpired()) {
            timer->deleteLater();
            timer->stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        }
    });
    timer->start(20);
}
