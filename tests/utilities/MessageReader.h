#pragma once
// The message reader seen from a test: opening a message as the main
// window's buttons do, and reading the window's view, topics and scroll bar.
#include "LibraryCopy.h"
#include "WindowsTest.h"

inline const QString kReader = QStringLiteral("frmMessage");

inline int tag(const QWidget* reader, int topic) { return read(reader, "cmdContents", "Tag", topic).toInt(); }
inline int lastLine(const QWidget* reader) { return read(reader, "hscPage", "Max").toInt(); }

// The lines a page label shows; each is followed by CR LF.
inline QStringList viewLines(const QWidget* reader, const char* page)
{
    const QString text = read(reader, page, "Caption").toString();
    if (text.isEmpty()) return {};
    return text.left(text.size() - 2).split(QStringLiteral("\r\n"));
}

inline void moveTo(QWidget* reader, int first) { control(reader, "hscPage")->setProperty("Value", first); }

inline QString firstLineInView(const QWidget* reader)
{
    return viewLines(reader, "lblPage1").value(0, QStringLiteral("<none>"));
}

// Every line of the message, read view by view over the scroll bar's range.
inline QStringList allLines(QWidget* reader)
{
    // The view at 1 may still be the one drawn while the message loaded.
    if (lastLine(reader) > 1) moveTo(reader, 2);
    QStringList lines;
    for (int first = 1; first <= lastLine(reader); first += 18) {
        moveTo(reader, first);
        lines += viewLines(reader, "lblPage1") + viewLines(reader, "lblPage2");
    }
    return lines;
}

// Opens messages through a new clsMessage each (or the one kept), holding
// the objects until closeAll, which also closes the windows.
class MessageReaders {
public:
    QWidget* open(int16_t id, com::Ptr<Utilities::_clsMessage>* keep = nullptr)
    {
        const QList<QWidget*> before = shownWindows(kReader);
        com::Ptr<Utilities::_clsMessage> message =
            keep && *keep ? *keep : Utilities::create<Utilities::_clsMessage>();
        com::check(message->MessageShow(&id));
        if (keep) *keep = message;
        mObjects << message;
        for (QWidget* window : shownWindows(kReader))
            if (!before.contains(window)) return window;
        return nullptr;
    }

    // Lets the objects go, as after a click of the main window's button.
    void release() { mObjects.clear(); }

    void closeAll()
    {
        for (QWidget* window : shownWindows(kReader)) QMetaObject::invokeMethod(window, "Unload");
        mObjects.clear();
        flushDeletes();
    }

private:
    QList<com::Ptr<Utilities::_clsMessage>> mObjects;
};
