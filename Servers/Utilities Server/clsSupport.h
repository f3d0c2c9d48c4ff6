#pragma once
// Error reporting for the program: appends its reports to its log and tells
// the user where the logs are.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsSupport final : public com::Object<_clsSupport> {
public:
    Status get_Name(QString* result) override;
    Status get_VersionStr(QString* result) override;
    Status get_errErrorHandler(int32_t* result) override;
    Status ErrorHandler(QString* FileName, QString* Message) override;
    Status get_VersionInt(int16_t* result) override;
};

} // namespace Utilities
