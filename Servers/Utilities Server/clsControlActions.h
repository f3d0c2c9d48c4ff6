#pragma once
// Selects an entry of a sorted combo box or list box by its text.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsControlActions final : public com::Object<_clsControlActions> {
public:
    Status get_errComboFind(int32_t* result) override;
    Status get_Name(QString* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status ComboFind(QObject* Combo, QString Search) override;
};

} // namespace Utilities
