/*
 * Event-loop helpers: DoEvents and Beep first check for a suitable application, and SendKeys turns
 * a key text into strokes, each delivered as a synchronous press and release. parse walks the text
 * once, tracking pending modifiers for the next key and group modifiers held through parentheses,
 * and raises before any key is sent if the text is malformed. keyTarget picks the receiving widget
 * anew for each stroke.
 */
#include "Events.h"

#include "Error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace rt {

void DoEvents()
{
    // Without a QCoreApplication there is no event loop, so this returns at once.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

namespace {

struct Stroke {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

[[noreturn]] void badKeys(const QString& keys)
{
    raise(errInvalidCall, QString(), QStringLiteral("Invalid key text for SendKeys: \"%1\"").arg(keys));
}

int keyOfCharacter(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    // Upper-casing first makes 'a' and 'A' both give 0x41, Qt::Key_A; characters past U+00FF
    // become Key_unknown but keep their text.
    return u < 0x100 ? int(u) : int(Qt::Key_unknown);
}

// The key named in braces, or 0.
int namedKey(const QString& name)
{
    static const struct { const char* name; int key; } names[] = {
        {"ENTER", Qt::Key_Return}, {"BACKSPACE", Qt::Key_Backspace}, {"BS", Qt::Key_Backspace},
        {"BKSP", Qt::Key_Backspace}, {"TAB", Qt::Key_Tab}, {"ESC", Qt::Key_Escape},
        {"ESCAPE", Qt::Key_Escape}, {"DEL", Qt::Key_Delete}, {"DELETE", Qt::Key_Delete},
        {"INSERT", Qt::Key_Insert}, {"INS", Qt::Key_Insert}, {"HOME", Qt::Key_Home},
        {"END", Qt::Key_End}, {"LEFT", Qt::Key_Left}, {"RIGHT", Qt::Key_Right}, {"UP", Qt::Key_Up},
        {"DOWN", Qt::Key_Down}, {"PGUP", Qt::Key_PageUp}, {"PGDN", Qt::Key_PageDown},
    };
    const QString upper = name.toUpper();
    for (const auto& n : names)
        if (upper == QLatin1String(n.name)) return n.key;
    if (upper.size() >= 2 && upper.size() <= 3 && upper.startsWith(u'F')) {
        bool ok = false;
        const int f = upper.mid(1).toInt(&ok);
        // E.g. "F10" has size 3 and mid(1) parses to 10, giving Key_F1 + 9; "F0" or "F13" fall
        // through to 0.
        if (ok && f >= 1 && f <= 12) return Qt::Key_F1 + f - 1;
    }
    return 0;
}

QString textOf(int key, QChar c, Qt::KeyboardModifiers mods)
{
    // Strokes with Control or Alt carry no text, so the widget does not insert a character for
    // them.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return QString();
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: break;
    }
    if (c.isNull()) return QString();
    return QString((mods & Qt::ShiftModifier) ? c.toUpper() : c);
}

std::vector<Stroke> parse(const QString& keys)
{
    std::vector<Stroke> strokes;
    Qt::KeyboardModifiers pending;   // for the next key or group
    Qt::KeyboardModifiers group;     // held through a parenthesised group
    bool inGroup = false;

    auto add = [&](int key, QChar c, int count) {
        const Qt::KeyboardModifiers mods = pending | group;
        for (int i = 0; i < count; ++i) strokes.push_back({key, textOf(key, c, mods), mods});
        // pending applies to one key only, while group lasts until the closing parenthesis.
        pending = {};
    };

    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        switch (c.unicode()) {
        case u'+': pending |= Qt::ShiftModifier; break;
        case u'^': pending |= Qt::ControlModifier; break;
        case u'%': pending |= Qt::AltModifier; break;
        case u'~': add(Qt::Key_Return, QChar(), 1); break;
        case u'(':
            if (inGroup) badKeys(keys);
            inGroup = true;
            // Modifiers typed before "(" hold for the whole group, e.g. "+(ab)" sends Shift+A and
            // Shift+B with texts "A" and "B".
            group = pending;
            pending = {};
            break;
        case u')':
            if (!inGroup) badKeys(keys);
            inGroup = false;
            group = {};
            break;
        case u'{': {
            // "{}}" names the closing brace itself.
            qsizetype close = keys.indexOf(u'}', i + 2);
            // The search from i + 2 keeps at least one character inside; at "{}" the closing brace
            // must come right after, so "{}}" gives close = 2 and inside "}".
            if (i + 1 < keys.size() && keys.at(i + 1) == u'}') close = i + 2 < keys.size() && keys.at(i + 2) == u'}' ? i + 2 : -1;
            if (close < 0) badKeys(keys);
            QString inside = keys.mid(i + 1, close - i - 1);
            int count = 1;
            // A trailing " n" is a repeat count: "{LEFT 3}" gives inside "LEFT" and count 3, and
            // requiring blank > 0 keeps "{ }" as one space.
            const qsizetype blank = inside.lastIndexOf(u' ');
            if (blank > 0) {
                bool ok = false;
                count = inside.mid(blank + 1).toInt(&ok);
                if (!ok || count < 0) badKeys(keys);
                inside = inside.left(blank);
            }
            if (inside.size() == 1) add(keyOfCharacter(inside.at(0)), inside.at(0), count);
            else if (const int key = namedKey(inside)) add(key, QChar(), count);
            else badKeys(keys);
            i = close;
            break;
        }
        case u'}': badKeys(keys);
        default: add(keyOfCharacter(c), c, 1); break;
        }
    }
    // An unclosed group such as "+(ab" is malformed.
    if (inGroup) badKeys(keys);
    return strokes;
}

QWidget* keyTarget(const QPointer<QWidget>& previous)
{
    if (QWidget* w = QApplication::focusWidget()) return w;
    // A window that is not active still knows which of its widgets has the focus.
    if (previous) return previous->window()->focusWidget() ? previous->window()->focusWidget() : previous.data();
    if (QWidget* active = QApplication::activeWindow()) return active->focusWidget() ? active->focusWidget() : active;
    return nullptr;
}

} // namespace

void SendKeys(const QString& keys)
{
    const std::vector<Stroke> strokes = parse(keys);
    // Parsing comes first, so a malformed text raises even where no widget application could
    // receive keys.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QPointer<QWidget> target;
    for (const Stroke& s : strokes) {
        target = keyTarget(target);
        if (!target) return;
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
        // sendEvent delivers synchronously, so the widget has handled the press before the release
        // is sent.
        QCoreApplication::sendEvent(target, &press);
        // The press may have moved the focus (Tab) or closed the window (Enter).
        if (!target) continue;
        QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
        QCoreApplication::sendEvent(target, &release);
    }
}

} // namespace rt
