#pragma once
// Opens the reader of one of the two built-in messages.
#include <QPointer>

#include "Server.h"
#include "Utilities.h"
#include "frmMessage.h"

namespace Utilities {

class clsMessage final : public com::Object<_clsMessage> {
public:
    ~clsMessage() override;

    Status get_nBeliever(int16_t* result) override;
    Status get_nUnbeliever(int16_t* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status MessageShow(int16_t* ID) override;

private:
    // Made on first use; an open window outlives the object.
    QPointer<frmMessage> mWindow;
};

} // namespace Utilities
