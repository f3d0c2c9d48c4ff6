#include "clsControlActions.h"

#include "Binding.h"
#include "Checked.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered = registerClass(
    com::classEntry<clsControlActions>(CLSID_clsControlActions, QStringLiteral("Utilities.clsControlActions")),
    {{IID_clsControlActions, QStringLiteral("_clsControlActions")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrComboFind = 30020;
const QString kName = QStringLiteral("Control Actions");

} // namespace

Status clsControlActions::get_errComboFind(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrComboFind;
    return com::S_OK;
}

Status clsControlActions::get_Name(QString* result)
{
    *result = kName;
    return com::S_OK;
}

Status clsControlActions::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsControlActions::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsControlActions::ComboFind(QObject* Combo, QString Search)
{
    return com::guard([&] {
        int16_t x = 0;
        try {
            // The entry must equal Search exactly. The walk stops at the first
            // entry that sorts after Search in the order of a sorted list,
            // which ignores letter case: compared with case, "angel" would
            // stop the walk before "Custom".
            while (x < getInt(Combo, "ListCount")) {
                const QString entry = callString(Combo, "List", x);
                if (entry == Search) {
                    setProperty(Combo, "ListIndex", int(x));
                    return;
                }
                if (QString::compare(entry, Search, Qt::CaseInsensitive) > 0) return;
                x = rt::add16(x, 1);
            }
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrComboFind, kName, QStringLiteral("ComboFind"), versionText(kVersion),
                             QStringLiteral("ComboFind Error"),
                             {{QStringLiteral("Search"), Search}, {QStringLiteral("x"), x}});
        }
    });
}

} // namespace Utilities
