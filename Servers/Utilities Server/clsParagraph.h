#pragma once
// Breaks a text into lines no wider than a limit, measured by the caller's
// object (its TextWidth member, in its own font and units).
#include "Server.h"
#include "Utilities.h"

#include <QStringList>

namespace Utilities {

class clsParagraph final : public com::Object<_clsParagraph> {
public:
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status get_Count(int16_t* result) override;
    Status Extract(QString InputText, int16_t* MaxTextLength, QObject* Width) override;
    Status get_Line(int16_t Index, QString* result) override;

private:
    void AddLine(const QString& text);

    // Element 0 is never filled; the lines are 1..Count.
    QStringList Lines{QString()};
};

} // namespace Utilities
