#pragma once
// The library's name and version and the maker's contact data.
// Today's date (rt::Now) decides the "See Web Site" texts.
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
