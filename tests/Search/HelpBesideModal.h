#pragma once
// Help asked for from a modal window and used by the player's keys while
// that window stays open: the topic shown, a page scrolled, Escape closing it.
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "HelpWindow.h"
#include "SSCommand.h"
#include "WinHelp.h"

struct HelpBesideModal {
    QString topic;
    bool scrolled = false;
    bool closed = false;
    bool modalKept = false; // the modal window still open and modal afterwards
};

// Presses `helpButton` of the open modal window `modal`; help belongs to the
// main window `owner`, as every help call of the program does.
inline HelpBesideModal useHelpBeside(QWidget& modal, forms::SSCommand& helpButton, QWidget& owner)
{
    HelpBesideModal use;
    helpButton.setValue(true);
    QPointer<help::HelpWindow> window = help::helpWindow(&owner);
    if (!window || !QTest::qWaitForWindowExposed(window)) return use;
    use.topic = window->topic();
    // The keys go through the window system, where a blocked window gets none.
    QScrollBar* bar = window->browser()->verticalScrollBar();
    const int top = bar->value();
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    use.scrolled = bar->value() > top;
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    use.closed = QTest::qWaitFor([&] { return !window; });
    use.modalKept = modal.isVisible() && QApplication::activeModalWidget() == &modal;
    return use;
}
