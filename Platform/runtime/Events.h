#pragma once
// The event-loop services the games use in the middle of long work: yielding,
// the beep, and keystrokes typed as if by the player.
#include <QString>

#include "runtime_export.h"

namespace rt {

// Processes the pending events, then returns (the original's DoEvents).
RUNTIME_EXPORT void DoEvents();

// The system beep; nothing without a widget application.
RUNTIME_EXPORT void Beep();

// Types `keys` into the focused widget (nothing when no widget of the
// application has the focus) and returns once every keystroke has
// been handled, so the widget already shows the result. Plain characters are
// typed as they are; "~" is Enter; "+", "^" and "%" hold Shift, Control or Alt
// for the next key or for a group in parentheses; a key name in braces
// ({ENTER}, {BACKSPACE} or {BS}, {TAB}, {ESC}, {DEL}, {HOME}, {END}, {LEFT},
// {RIGHT}, {UP}, {DOWN}, {PGUP}, {PGDN}, {INSERT}, {F1}..{F12}) or one literal
// character in braces ({+}, {~}, {{}) stands for that key, optionally with a
// repeat count ({LEFT 3}). A malformed key text raises 5. Application
// shortcuts are not consulted: the keys go straight to the widget and its
// parents, which is all the games need.
RUNTIME_EXPORT void SendKeys(const QString& keys);

} // namespace rt
