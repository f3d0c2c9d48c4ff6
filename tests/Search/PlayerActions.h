#pragma once
// What the end-to-end game tests do and read as a player would: clicks, the
// focus, the lists and the message bar of the main window, and the
// screenshots written when WORDGLEN_SHOTS names a folder (on a real display).
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "Forms.h"
#include "clsGrid.h"
#include "frmMain.h"
#include "modMain.h"

inline QStringList entries(const forms::ListBox& list)
{
    QStringList words;
    for (int i = 0; i < list.ListCount(); ++i) words << list.List(i);
    return words;
}

inline bool hasFocus(QWidget* control)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The letter box at `position` (1-based) of a word's trace.
inline forms::SSCommand* boxOf(frmMain& w, const clsWordTrace& trace, int position)
{
    return w.cmdBox(gGrid->GridIndex(trace.HistogramX(position), trace.HistogramY(position)));
}

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint())
{
    QTest::mouseClick(control, button, Qt::NoModifier, at);
}

// The windows on the screen, by name, sorted (tool tips aside).
inline QStringList shownWindows()
{
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::ToolTip) shown << window->objectName();
    shown.sort();
    return shown;
}

// Exactly these windows are shown (no error box, no window left over); with
// WORDGLEN_SHOTS set, the screen is saved as `name` in that folder.
inline void shot(const QString& name, QStringList windows = {QStringLiteral("frmMain")})
{
    windows.sort();
    QCOMPARE(shownWindows(), windows);
    const QString folder = qEnvironmentVariable("WORDGLEN_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300); // a tick of the clock, and everything painted
    QCOMPARE(shownWindows(), windows);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name));
}

// A point of the board's background between the letter boxes.
inline QPoint background(frmMain& w)
{
    forms::PictureBox* board = w.picBackground;
    for (int y = 1; y < board->height(); ++y)
        for (int x = 1; x < board->width(); ++x)
            if (!board->childAt(x, y)) return {x, y};
    qFatal("the board has no background showing");
}

// The message bar's text while it shows.
inline QString message(frmMain& w)
{
    return w.pnlMessage->Visible() ? w.pnlMessage->Caption() : QString();
}
