#pragma once
// Measures how fast the computer runs the program's kind of work.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsComputerSpeed final : public com::Object<_clsComputerSpeed> {
public:
    Status get_Name(QString* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status GetComputerSpeed(QObject* TestForm, QObject* StopWatch, int32_t* result) override;
};

} // namespace Utilities
