/*
 * Helpers shared by the library's windows: close-box handling, pictures from the library's folder,
 * the dialog font and the version text.
 */
#include "WindowSupport.h"

#include "Program.h"
#include "Text.h"

namespace Utilities {

namespace {

// Any address inside the library finds the library's folder.
const int kInsideLibrary = 0;

} // namespace

void closeBoxActsAsExit(int& Cancel, int UnloadMode, forms::SSCommand* exitButton)
{
    if (UnloadMode != forms::Form::vbFormControlMenu) return;
    // The close-box unload is refused even when the Exit button gets pressed.
    Cancel = 1;
    if (exitButton->Enabled() && exitButton->Visible()) exitButton->setValue(true);
}

QPixmap libraryPicture(const QString& fileName)
{
    try {
        return forms::LoadPicture(rt::libraryFolder(&kInsideLibrary) + QStringLiteral("/Pictures/") + fileName);
    } catch (const rt::Error&) {
        return QPixmap();
    }
}

QFont dialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// The division is in floating point, so 10203 becomes 102.03 before formatting.
QString windowVersionText(int32_t versionLong) { return rt::format(versionLong / 100.0, QStringLiteral("#.00.000")); }

} // namespace Utilities
