#pragma once
// Appending lines to text files, file names and extensions, reading and
// deleting files. Answers its 1.0 interface identity as well.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsFileHandler final : public com::Object<_clsFileHandler, IID_clsFileHandler_1_0> {
public:
    Status get_VersionStr(QString* result) override;
    Status AppendData(QString* FileName, QString* Data) override;
    Status FileName(QString PathName, QString* result) override;
    Status FileExtension(QString* PathName, QString* result) override;
    Status get_errAppendData(int32_t* result) override;
    Status get_errFileName(int32_t* result) override;
    Status get_errFileExtension(int32_t* result) override;
    Status get_Name(QString* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status GetFileString(QString* FileString, QString* FileName) override;
    Status KillFile(QString* FileName) override;
};

} // namespace Utilities
