#pragma once
// Shows the library's modal About box. Answers its 1.0 interface identity as well.
#include <QStringList>

#include "Server.h"
#include "Utilities.h"
#include "frmAbout.h"

namespace Utilities {

class clsAbout final : public com::Object<_clsAbout, IID_clsAbout_1_0> {
public:
    Status ShowAbout(QString* ProgramName, QString* Version) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status AddProgramVersion(QString* ProgramName, QString* ProgramVersion) override;

protected:
    void Terminate() override;

private:
    // One window for the object's life; each ShowAbout after it was closed
    // gets it fresh from its design, and the object's end releases it.
    forms::FormInstance<frmAbout> mWindow;
    int32_t ProgramCount = 0;
    // Elements 1..ProgramCount; element 0 is never used.
    QStringList ProgramNames{QString()};
    QStringList ProgramVersions{QString()};
};

} // namespace Utilities
