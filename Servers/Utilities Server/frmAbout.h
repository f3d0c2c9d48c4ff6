#pragma once
// The modal About box: the calling program's name and version, the library's,
// up to three further programs, and the maker's contact data. The window
// measures in pixels; the controls inside its two panels are placed in twips.
#include "Forms.h"
#include "Utilities.h"

namespace Utilities {

class frmAbout final : public forms::Form {
    Q_OBJECT

public:
    frmAbout();

    // Set before the window loads.
    void setProgramName(const QString& name) { mProgramName = name; }
    void setProgramVersion(const QString& version) { mProgramVersion = version; }
    QString VersionStr() const;
    int32_t VersionLong() const { return 100; }

    // Design-time controls, in the order of the design. clsAbout moves the
    // lower ones and fills the spare rows.
    forms::SSPanel* pnlInfo;
    forms::Label* Label2;
    forms::Label* Label1;
    forms::Line* Line18;
    forms::Line* Line17;
    forms::Line* Line3;
    forms::Line* Line4;
    forms::Label* lblProgramName;
    forms::Label* lblProgramVersion;
    forms::Label* lblServerName;
    forms::Label* lblServerVersion;
    forms::Label* lblProg3;
    forms::Label* lblVersion3;
    forms::Label* lblProg4;
    forms::Label* lblVersion4;
    forms::Label* lblProg5;
    forms::Label* lblVersion5;
    forms::SSPanel* pnlGeographic;
    forms::Label* Label3;
    forms::Label* lblAddress;
    forms::Label* Label5;
    forms::Label* lblPhone;
    forms::Label* Label8;
    forms::Label* lblWebSite;
    forms::Label* Label4;
    forms::Label* lblEMail;
    forms::SSCommand* cmdExit;
    forms::Label* lblDistribute;
    forms::Image* imgIcon;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void cmdExit_Click();

    QString mProgramName;
    QString mProgramVersion;
    com::Ptr<_clsServerInfo> mServerInfo; // made on first use
};

} // namespace Utilities
