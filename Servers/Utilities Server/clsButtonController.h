#pragma once
// Disables every command button of a window but the one that starts a long
// task, which becomes its Stop button, and later restores them.
#include "Server.h"
#include "Utilities.h"

#include <vector>

namespace Utilities {

class clsButtonController final : public com::Object<_clsButtonController> {
public:
    Status Disable(QObject* ThisForm, rt::Variant SkipButton, rt::Variant NewCaption) override;
    Status get_errDisable(int32_t* result) override;
    Status get_errRestore(int32_t* result) override;
    Status Restore(QObject* ThisForm) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;

private:
    // By the control's position in the window's control collection.
    std::vector<bool> SavedEnabled;
    QString SavedCaption;
    QString SearchCaption;
};

} // namespace Utilities
