#pragma once
// What the library's two windows share: the title bar's close box, pictures
// and version text.
#include <QFont>
#include <QPixmap>
#include <QString>

#include <cstdint>

#include "Forms.h"

namespace Utilities {

// Form_QueryUnload of both windows: an unload from code proceeds; the close
// box presses the Exit button when it is enabled and visible, and is refused
// otherwise.
void closeBoxActsAsExit(int& Cancel, int UnloadMode, forms::SSCommand* exitButton);

// A picture of the Pictures folder beside the library; the empty picture
// when the file is missing or unreadable, so that the window still opens.
QPixmap libraryPicture(const QString& fileName);

// The font of the windows' buttons and captions, as designed.
QFont dialogFont();

// VersionStr of a window: VersionLong / 100 in the pattern "#.00.000".
QString windowVersionText(int32_t versionLong);

} // namespace Utilities
