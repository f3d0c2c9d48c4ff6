/*
 * Shows frmAbout modally with a program's name and version, plus up to three extra name and
 * version rows added through AddProgramVersion. Those rows live in two parallel 1-based lists
 * counted by ProgramCount. Reading VersionInt, or VersionStr, which goes through it, resets that
 * count, so additions made before a version read are dropped. When programs were added, ShowAbout
 * loads the window, grows it and shows the rows before the modal show. Terminate unloads the
 * window if it is still loaded.
 */
#include "clsAbout.h"

#include "modMain.h"

namespace Utilities {

namespace {

// The 1.0 interface identity maps to the same interface name, so clients of either version get
// this object.
[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsAbout>(CLSID_clsAbout, QStringLiteral("Utilities.clsAbout")),
                  {{IID_clsAbout, QStringLiteral("_clsAbout")}, {IID_clsAbout_1_0, QStringLiteral("_clsAbout")}});

constexpr int16_t kVersion = 101;
// One added row, in twips; the panel that holds it measures in pixels.
constexpr int kRowTwips = 255;
// Integer division, so any remainder of a row's twips is dropped.
constexpr int kRowPixels = kRowTwips / forms::TwipsPerPixel;

} // namespace

Status clsAbout::ShowAbout(QString* ProgramName, QString* Version)
{
    return com::guard([&] {
        frmAbout* window = mWindow.get();
        window->setProgramName(*ProgramName);
        window->setProgramVersion(*Version);
        if (ProgramCount > 0) {
            const int n = ProgramCount;
            // The window is centred at its design height as it loads, then grows downward.
            window->Load();
            // The window, lines and lower labels are in twips, while pnlInfo uses pixels and so
            // grows by kRowPixels per row.
            window->setHeight(window->Height() + kRowTwips * n);
            window->pnlInfo->setHeight(window->pnlInfo->Height() + kRowPixels * n);
            window->pnlGeographic->setTop(window->pnlGeographic->Top() + kRowTwips * n);
            window->lblDistribute->setTop(window->lblDistribute->Top() + kRowTwips * n);
            window->Line3->setY2(window->Line3->Y2() + kRowTwips * n);
            window->Line4->setY2(window->Line4->Y2() + kRowTwips * n);
            const struct {
                forms::Label* name;
                forms::Label* version;
            } rows[] = {{window->lblProg3, window->lblVersion3},
                        {window->lblProg4, window->lblVersion4},
                        {window->lblProg5, window->lblVersion5}};
            // Rows are counted from 1 to match the lists' indexing, and only three row label pairs
            // exist.
            for (int row = 1; row <= 3 && row <= n; ++row) {
                rows[row - 1].name->setCaption(ProgramNames.at(row));
                rows[row - 1].version->setCaption(ProgramVersions.at(row));
                rows[row - 1].name->setVisible(true);
                rows[row - 1].version->setVisible(true);
            }
        }
        // A modal show does not return until the window is closed.
        window->Show(forms::Form::vbModal);
    });
}

Status clsAbout::get_VersionInt(int16_t* result)
{
    // Reading the version starts the list of added programs afresh.
    ProgramCount = 0;
    *result = kVersion;
    return com::S_OK;
}

Status clsAbout::get_VersionStr(QString* result)
{
    int16_t version = 0;
    // Going through get_VersionInt also clears the added-program list.
    get_VersionInt(&version);
    *result = versionText(version);
    return com::S_OK;
}

Status clsAbout::AddProgramVersion(QString* ProgramName, QString* ProgramVersion)
{
    return com::guard([&] {
        ProgramCount += 1;
        // Each list is sized to ProgramCount + 1, which keeps element 0 unused. The first addition
        // sets the count to 1 and the size to 2, then writes index 1.
        ProgramNames.resize(ProgramCount + 1);
        ProgramVersions.resize(ProgramCount + 1);
        ProgramNames[ProgramCount] = *ProgramName;
        ProgramVersions[ProgramCount] = *ProgramVersion;
    });
}

void clsAbout::Terminate()
{
    // Only a window that exists and is still loaded is unloaded.
    if (frmAbout* window = mWindow.existing(); window && window->isLoaded()) window->Unload();
}

} // namespace Utilities
