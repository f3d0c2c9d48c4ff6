#pragma once
// The help viewer that stands in for Windows help.
//
// The help file is an HTML document (whatever its name, such as SEARCH.HLP).
// Each topic begins with a heading anchored by its context number,
// <h2><a name="660">Title</a></h2>, and the contents page with the anchor
// "contents" (without one, the top of the document serves as the contents).
// The anchor must stand inside the heading: Qt's rich text drops an empty
// anchor that stands alone between blocks. The
// document's <title> titles the window. Links between topics are ordinary
// links to those anchors (href="#790").
#include <QString>

#include "help_export.h"

class QWidget;

namespace help {

class HelpWindow;

enum HelpCommand : int {
    HELP_CONTEXT = 1,  // show the topic whose context number is `data`
    HELP_QUIT = 2,     // close the help window this owner opened
    HELP_CONTENTS = 3, // show the contents page
};

inline constexpr const char* ContentsAnchor = "contents";

// Each owner has at most one help window: a later call reuses it, shows the
// new topic and raises it. A context number with no topic shows the contents
// and says so in the window's status line. A help file that cannot be read is
// reported in a message box naming it (rt::MsgBox), and no window opens.
// Returns false for such a file and for an unknown command; HELP_QUIT
// returns true, whether or not there was a window to close.
HELP_EXPORT bool WinHelp(QWidget* owner, const QString& file, int command, qint32 data);

// The help window open for `owner`, or nullptr.
HELP_EXPORT HelpWindow* helpWindow(QWidget* owner);

} // namespace help
