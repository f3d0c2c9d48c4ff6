#pragma once
// The library's name and version and the maker's contact data.
//
// Test seam: the date that decides the "See Web Site" texts is today's,
// unless the environment variable WORDGLEN_UTILITIES_TODAY holds a date
// (yyyy-MM-dd); it is read at every call, so a test can change it between calls.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsServerInfo final : public com::Object<_clsServerInfo> {
public:
    static constexpr char Company[] = "Quorvane";

    Status get_Address(QString* result) override;
    Status get_CompanyName(QString* result) override;
    Status get_Email(QString* result) override;
    Status get_Phone(QString* result) override;
    Status get_ServerVersionStr(QString* result) override;
    Status get_VersionStr(QString* result) override;
    Status DisplayVersion(int32_t* result) override;
    Status get_Name(QString* result) override;
    Status get_ServerName(QString* result) override;
    Status get_ServerVersionLong(int32_t* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_WebSite(QString* result) override;
};

} // namespace Utilities
