#pragma once
// What the end-to-end game tests do and read as a player would: clicks, the
// focus, the lists and the message bar of the main window, and the
// screenshots written when WORDGLEN_SHOTS names a folder (on a real display).
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "Forms.h"
#include "frmMain.h"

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

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint())
{
    QTest::mouseClick(control, button, Qt::NoModifier, at);
}

inline void shot(const QString& name)
{
    const QString folder = qEnvironmentVariable("WORDGLEN_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300); // a tick of the clock, and everything painted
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
