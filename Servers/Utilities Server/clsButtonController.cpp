/*
 * Disables every command button on a form except the ones whose caption equals SkipButton; those
 * are renamed to NewCaption and kept enabled. Restore later puts back each button's Enabled value
 * and caption. Disable records each button's Enabled value in SavedEnabled by control position,
 * the old caption in SavedCaption and the new one in SearchCaption. Restore reads these back by
 * the same positions, so it relies on the controls keeping their order between the two calls.
 * Controls are reached only by name through Binding. Any failure is re-raised by raiseMemberError
 * with the member's own error number and the local values.
 */
#include "clsButtonController.h"

#include "Binding.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered = registerClass(
    com::classEntry<clsButtonController>(CLSID_clsButtonController, QStringLiteral("Utilities.clsButtonController")),
    {{IID_clsButtonController, QStringLiteral("_clsButtonController")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrDisable = 30080;
constexpr int32_t kErrRestore = 30081;
const QString kName = QStringLiteral("ButtonController");

int controlCount(const QObject* form) { return getInt(form, "ControlCount"); }

// The command button at position x, or null for any other control.
QObject* commandButton(QObject* form, int x)
{
    // Controls(x) gives the control at that position. A null result or a non-button yields null,
    // and the loops skip it.
    QObject* control = callObject(form, "Controls", x);
    return control && isCommandButton(control) ? control : nullptr;
}

} // namespace

Status clsButtonController::Disable(QObject* ThisForm, rt::Variant SkipButton, rt::Variant NewCaption)
{
    return com::guard([&] {
        int x = 0;
        try {
            // An argument left out falls back to "&Start" for the button to spare and "&Stop" for
            // its new caption.
            if (SkipButton.isMissing()) SkipButton = QStringLiteral("&Start");
            if (NewCaption.isMissing()) NewCaption = QStringLiteral("&Stop");
            const int count = controlCount(ThisForm);
            // assign clears every earlier entry, and positions holding no button stay false.
            SavedEnabled.assign(count + 1, false);
            const QString skip = SkipButton.toString();
            const QString caption = NewCaption.toString();
            for (x = 0; x < count; ++x) {
                QObject* button = commandButton(ThisForm, x);
                if (!button) continue;
                SavedEnabled[x] = getBool(button, "Enabled");
                // The comparison is exact, including the ampersand. If several buttons match, each
                // is renamed and enabled, and SavedCaption holds the last one's text.
                if (getString(button, "Caption") == skip) {
                    SavedCaption = getString(button, "Caption");
                    SearchCaption = caption;
                    setProperty(button, "Caption", caption);
                    setProperty(button, "Enabled", true);
                } else {
                    setProperty(button, "Enabled", false);
                }
            }
        } catch (const rt::Error& e) {
            // x carries the control position reached when the error arose; it is 0 if the failure
            // came before the loop.
            raiseMemberError(e, kErrDisable, kName, QStringLiteral("Disable"), versionText(kVersion),
                             QStringLiteral("Disable Error"),
                             {{QStringLiteral("NewCaption"), NewCaption},
                              {QStringLiteral("SkipButton"), SkipButton},
                              {QStringLiteral("x"), int32_t(x)}});
        }
    });
}

Status clsButtonController::get_errDisable(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrDisable;
    return com::S_OK;
}

Status clsButtonController::get_errRestore(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrRestore;
    return com::S_OK;
}

Status clsButtonController::Restore(QObject* ThisForm)
{
    return com::guard([&] {
        int x = 0;
        try {
            const int count = controlCount(ThisForm);
            for (x = 0; x < count; ++x) {
                QObject* button = commandButton(ThisForm, x);
                if (!button) continue;
                // Without an earlier Disable, or for a button added since, nothing was saved.
                if (x >= static_cast<int>(SavedEnabled.size())) rt::raise(rt::errSubscriptOutOfRange);
                setProperty(button, "Enabled", bool(SavedEnabled[x]));
                // Only a button still showing SearchCaption gets SavedCaption back; one whose
                // caption has changed since keeps it.
                if (getString(button, "Caption") == SearchCaption) setProperty(button, "Caption", SavedCaption);
            }
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrRestore, kName, QStringLiteral("Restore"), versionText(kVersion),
                             QStringLiteral("Restore Error"),
                             {{QStringLiteral("SearchCaption"), SearchCaption},
                              {QStringLiteral("SavedCaption"), SavedCaption},
                              {QStringLiteral("x"), int32_t(x)}});
        }
    });
}

Status clsButtonController::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsButtonController::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

} // namespace Utilities
