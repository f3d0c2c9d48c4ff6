#pragma once
// The type library of the test server: what the test and the library agree
// on. The test never links the library; it reaches it only by class identity.
#include "Error.h"
#include "Interfaces.h"

#include <QObject>

inline constexpr com::Guid LIBID_TestServer = com::guid("{CB059202-D55F-4661-AB62-F7CABEA398F3}");
inline constexpr com::Guid CLSID_clsCounter = com::guid("{04D80FDC-3842-450C-A2B1-E2FE88AE71ED}");
inline constexpr com::Guid CLSID_clsGreeter = com::guid("{CEBA305D-1DE6-4A1D-A5EB-B65456BB876C}");
// The identity of version 1.0 of _clsCounter, which had only Add and Fail.
inline constexpr com::Guid IID_clsCounter_1_0 = com::guid("{7C2E1753-2F63-45DD-8AD0-6CF84BC5E7FB}");
// A class that no library offers.
inline constexpr com::Guid CLSID_Unknown = com::guid("{7EB000AC-7422-4CB8-8D98-B480D40E78F3}");

inline constexpr int32_t errFail = rt::ComponentErrorBase + 30020;

struct _clsCounter : com::IDispatch {
    static constexpr com::Guid interfaceId = com::guid("{CE213DF0-E389-4582-8777-163C14BF7540}");
    // Version 1.0.
    virtual com::Status Add(int16_t Amount, int16_t* result) = 0; // a 16-bit count: 6 past 32767
    virtual com::Status Fail() = 0;                              // always raises errFail
    // Version 1.1.
    // Reads the probe's "Visible" property and keeps the probe; the object's
    // end sets the probe's "Ended" property to true.
    virtual com::Status Watch(QObject* Probe, bool* visible) = 0;
    virtual com::Status StartUpRuns(int32_t* result) = 0;  // times the library start-up ran
    virtual com::Status LiveObjects(int32_t* result) = 0;  // instances alive in the library
};

struct _clsGreeter : com::IDispatch {
    static constexpr com::Guid interfaceId = com::guid("{DAE7A3B5-F4F6-483A-A39E-E734BBF2D5F3}");
    virtual com::Status Greet(QString Name, QString* result) = 0;
    virtual com::Status Shout(QString* Text) = 0; // by reference: the caller sees the change
};
