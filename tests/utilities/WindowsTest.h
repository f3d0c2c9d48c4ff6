#pragma once
// Reaching the library's windows from a test that never links the library:
// the windows are top-level widgets, their controls children found by name,
// read and set through their properties.
#include <QApplication>
#include <QWidget>
#include <QtTest>

// The shown window of that name, or null.
inline QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}

inline QList<QWidget*> shownWindows(const QString& name)
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) shown << window;
    return shown;
}

// A control of the window; `index` picks an element of a control array.
inline QWidget* control(const QWidget* window, const QString& name, int index = -1)
{
    for (QWidget* child : window->findChildren<QWidget*>(name))
        if (child->property("Index").toInt() == index) return child;
    return nullptr;
}

inline QVariant read(const QWidget* window, const QString& name, const char* property, int index = -1)
{
    const QWidget* found = control(window, name, index);
    return found ? found->property(property) : QVariant();
}

// A lightweight control (a line), which has no widget of its own.
inline QVariant readGraphic(const QWidget* window, const QString& name, const char* property)
{
    const QObject* found = window->findChild<QObject*>(name);
    return found ? found->property(property) : QVariant();
}

inline void click(const QWidget* window, const QString& name, int index = -1)
{
    QWidget* button = control(window, name, index);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ends the windows that unloaded themselves (deleteLater).
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
