#pragma once
// The type library of the `utilities` component server: what the library and
// its clients agree on. A client includes only this header and never links
// the library; it creates a class by its class identity:
//
//   com::Ptr<Utilities::_clsTime> time = Utilities::create<Utilities::_clsTime>();
//   QString text;
//   com::check(time->SecondsToTime(75, &text));   // a failure raises the member's error
//
// Member forms (each interface lists its own members in published order,
// after the three of IUnknown and the four of IDispatch):
// - every member returns a com::Status; a result comes back through the last
//   argument, a pointer named `result`;
// - a get is `get_Name(T* result)` (one with arguments takes them first:
//   `get_Line(Index, result)`), a let is `let_Name(T* value)` (lets take
//   their value by reference), a method keeps its name;
// - an argument by value is passed as its type, one by reference as a
//   pointer the member may change; an object reference is a QObject* either
//   way (no member re-points a caller's object);
// - an optional argument is an rt::Variant; leave it out with
//   rt::Variant::missing() and the member applies its own default;
// - types: string QString, 16-bit int16_t, 32-bit int32_t, Boolean bool,
//   date-and-time QDateTime, variant rt::Variant, object QObject*.
#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

#include "Client.h"
#include "Interfaces.h"
#include "Variant.h"

namespace Utilities {

// Name "Utilities", version 1.2, locale 0x0409.
inline constexpr com::Guid LIBID_Utilities = com::guid("{B274A07C-A3F7-4636-9982-71341F674BD9}");
inline constexpr const char* LibraryName = "Utilities";
inline constexpr const char* LibraryVersion = "1.2";
inline constexpr uint32_t LibraryLocale = 0x0409;
inline constexpr const char* LibraryHelpString = "Quorvane Utility Objects";

inline constexpr com::Guid CLSID_clsMultiTask = com::guid("{43C2825F-4BDB-4778-9896-60B64148FE9B}");
inline constexpr com::Guid CLSID_clsServerInfo = com::guid("{941BB441-7535-490C-90D0-E89063A37EAA}");
inline constexpr com::Guid CLSID_clsFileHandler = com::guid("{C46C9A2F-6722-4ED9-8936-E1B971B85878}");
inline constexpr com::Guid CLSID_clsSupport = com::guid("{C7B43EAF-5DD3-4BC5-A794-15DB023E8505}");
inline constexpr com::Guid CLSID_clsTime = com::guid("{1149F4BC-9F9E-47BF-BF33-F6E1A941822E}");
inline constexpr com::Guid CLSID_clsControlActions = com::guid("{55B35D29-630A-4124-AE54-D66C63A50A06}");
inline constexpr com::Guid CLSID_clsButtonController = com::guid("{473AB08E-6AD8-413C-AFD9-412BBF938D58}");
inline constexpr com::Guid CLSID_clsTransparentCommandButton = com::guid("{2ED82502-70BE-4E54-B823-CB506AFDD98E}");
inline constexpr com::Guid CLSID_clsComputerSpeed = com::guid("{3AC7F1DF-1E8F-429C-8371-A6B54664203B}");
inline constexpr com::Guid CLSID_clsAbout = com::guid("{655551B2-2265-4C20-9806-C45169BE9FF1}");
inline constexpr com::Guid CLSID_clsParagraph = com::guid("{5F42CFD1-4E28-4ACB-A52E-DA760DABEB86}");
inline constexpr com::Guid CLSID_clsMessage = com::guid("{EC09E67B-8849-4394-86AA-6D90E6DF99B5}");

inline constexpr com::Guid IID_clsMultiTask = com::guid("{71FEF023-B1E8-49B2-94EA-8A3AFEDBEA8A}");
inline constexpr com::Guid IID_clsServerInfo = com::guid("{7EAE27FD-0BD5-48AF-9E7B-06393B8E0636}");
inline constexpr com::Guid IID_clsFileHandler = com::guid("{FAE4D6D4-FFC7-4B3D-8676-C624B7B2DFDF}");
inline constexpr com::Guid IID_clsSupport = com::guid("{D4C4864D-27E9-42FB-BECC-C00C4C253E17}");
inline constexpr com::Guid IID_clsTime = com::guid("{7309128C-6094-4054-8408-F9C4EC901198}");
inline constexpr com::Guid IID_clsControlActions = com::guid("{1ECDFAE3-FC7B-4746-8EFB-52CD63A77336}");
inline constexpr com::Guid IID_clsButtonController = com::guid("{2B08CB00-17A4-4E7F-A0E6-0F7DB5097D47}");
inline constexpr com::Guid IID_clsTransparentCommandButton = com::guid("{5AE92616-93CB-4391-9CAD-A8643AB1020E}");
inline constexpr com::Guid IID_clsComputerSpeed = com::guid("{EF1B7536-B609-4C55-B316-23EEBCAF40CD}");
inline constexpr com::Guid IID_clsAbout = com::guid("{2809A232-9827-49A7-82DC-078BF785007F}");
inline constexpr com::Guid IID_clsParagraph = com::guid("{5ACCD323-D6DE-4D95-A1C2-6F26245141D8}");
inline constexpr com::Guid IID_clsMessage = com::guid("{609BCC04-032E-48A9-AA1E-63C61D443376}");

// Version 1.0 of the two interfaces that grew in 1.1: the same object answers
// them, through the leading members of today's interface.
inline constexpr com::Guid IID_clsFileHandler_1_0 = com::guid("{155C8476-4E5D-4DD1-AE03-DC0AE3775C8B}");
inline constexpr com::Guid IID_clsAbout_1_0 = com::guid("{DD49ED4B-4C84-43CA-AEA1-4FECA2E973ED}");

using com::Status;

struct _clsMultiTask : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsMultiTask;
    static constexpr com::Guid classId = CLSID_clsMultiTask;
    virtual Status EndMultiTasking(rt::Variant Index) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status get_errEndMultiTasking(int32_t* result) = 0;
    virtual Status get_errMultiTask(int32_t* result) = 0;
    virtual Status get_errStartMultiTasking(int32_t* result) = 0;
    virtual Status MultiTask(rt::Variant Index, bool* result) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status StartMultiTasking(rt::Variant Index, bool* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;

protected:
    ~_clsMultiTask() = default;
};

struct _clsServerInfo : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsServerInfo;
    static constexpr com::Guid classId = CLSID_clsServerInfo;
    virtual Status get_Address(QString* result) = 0;
    virtual Status get_CompanyName(QString* result) = 0;
    virtual Status get_Email(QString* result) = 0;
    virtual Status get_Phone(QString* result) = 0;
    virtual Status get_ServerVersionStr(QString* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status DisplayVersion(int32_t* result) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_ServerName(QString* result) = 0;
    virtual Status get_ServerVersionLong(int32_t* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_WebSite(QString* result) = 0;

protected:
    ~_clsServerInfo() = default;
};

// Interface version 1.0 of clsFileHandler: its first nine members.
struct _clsFileHandler_1_0 : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsFileHandler_1_0;
    static constexpr com::Guid classId = CLSID_clsFileHandler;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status AppendData(QString* FileName, QString* Data) = 0;
    virtual Status FileName(QString PathName, QString* result) = 0;
    virtual Status FileExtension(QString* PathName, QString* result) = 0;
    virtual Status get_errAppendData(int32_t* result) = 0;
    virtual Status get_errFileName(int32_t* result) = 0;
    virtual Status get_errFileExtension(int32_t* result) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;

protected:
    ~_clsFileHandler_1_0() = default;
};

struct _clsFileHandler : _clsFileHandler_1_0 {
    static constexpr com::Guid interfaceId = IID_clsFileHandler;
    // Added in 1.1.
    virtual Status GetFileString(QString* FileString, QString* FileName) = 0;
    virtual Status KillFile(QString* FileName) = 0;

protected:
    ~_clsFileHandler() = default;
};

struct _clsSupport : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsSupport;
    static constexpr com::Guid classId = CLSID_clsSupport;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status get_errErrorHandler(int32_t* result) = 0;
    virtual Status ErrorHandler(QString* FileName, QString* Message) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;

protected:
    ~_clsSupport() = default;
};

struct _clsTime : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsTime;
    static constexpr com::Guid classId = CLSID_clsTime;
    virtual Status get_errTimeToSeconds(int32_t* result) = 0;
    virtual Status get_errSecondsToTime(int32_t* result) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status TimeToSeconds(QDateTime PassedTime, int32_t* result) = 0;
    virtual Status SecondsToTime(int32_t Seconds, QString* result) = 0;

protected:
    ~_clsTime() = default;
};

struct _clsControlActions : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsControlActions;
    static constexpr com::Guid classId = CLSID_clsControlActions;
    virtual Status get_errComboFind(int32_t* result) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status ComboFind(QObject* Combo, QString Search) = 0;

protected:
    ~_clsControlActions() = default;
};

struct _clsButtonController : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsButtonController;
    static constexpr com::Guid classId = CLSID_clsButtonController;
    virtual Status Disable(QObject* ThisForm, rt::Variant SkipButton, rt::Variant NewCaption) = 0;
    virtual Status get_errDisable(int32_t* result) = 0;
    virtual Status get_errRestore(int32_t* result) = 0;
    virtual Status Restore(QObject* ThisForm) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;

protected:
    ~_clsButtonController() = default;
};

struct _clsTransparentCommandButton : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsTransparentCommandButton;
    static constexpr com::Guid classId = CLSID_clsTransparentCommandButton;
    virtual Status get_Enabled(bool* result) = 0;
    virtual Status let_Enabled(bool* value) = 0;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status let_BorderStyle(int16_t* value) = 0;
    virtual Status let_BorderWidth(int16_t* value) = 0;
    virtual Status let_Caption(QString* value) = 0;
    virtual Status let_Color(int32_t* value) = 0;
    virtual Status let_DrawMode(int16_t* value) = 0;
    virtual Status Init(QObject* LineTop, QObject* LineRight, QObject* LineBottom, QObject* LineLeft,
                        QObject* LabelClick, QObject* LabelCaption) = 0;
    virtual Status MouseDown() = 0;
    virtual Status MouseUp() = 0;
    virtual Status InitPosition(int16_t* Top, int16_t* Left, int16_t* Height, int16_t* Width) = 0;
    virtual Status let_Top(int16_t* value) = 0;
    virtual Status let_Left(int16_t* value) = 0;
    virtual Status let_Height(int16_t* value) = 0;
    virtual Status get_Visible(bool* result) = 0;
    virtual Status let_Visible(bool* value) = 0;
    virtual Status let_Width(int16_t* value) = 0;

protected:
    ~_clsTransparentCommandButton() = default;
};

struct _clsComputerSpeed : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsComputerSpeed;
    static constexpr com::Guid classId = CLSID_clsComputerSpeed;
    virtual Status get_Name(QString* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status GetComputerSpeed(QObject* TestForm, QObject* StopWatch, int32_t* result) = 0;

protected:
    ~_clsComputerSpeed() = default;
};

// Interface version 1.0 of clsAbout: its first three members.
struct _clsAbout_1_0 : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsAbout_1_0;
    static constexpr com::Guid classId = CLSID_clsAbout;
    virtual Status ShowAbout(QString* ProgramName, QString* Version) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;

protected:
    ~_clsAbout_1_0() = default;
};

struct _clsAbout : _clsAbout_1_0 {
    static constexpr com::Guid interfaceId = IID_clsAbout;
    // Added in 1.1.
    virtual Status AddProgramVersion(QString* ProgramName, QString* ProgramVersion) = 0;

protected:
    ~_clsAbout() = default;
};

struct _clsParagraph : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsParagraph;
    static constexpr com::Guid classId = CLSID_clsParagraph;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status get_Count(int16_t* result) = 0;
    // `Width` measures the text: its TextWidth(text) member, in its own units.
    virtual Status Extract(QString InputText, int16_t* MaxTextLength, QObject* Width) = 0;
    virtual Status get_Line(int16_t Index, QString* result) = 0;

protected:
    ~_clsParagraph() = default;
};

struct _clsMessage : com::IDispatch {
    static constexpr com::Guid interfaceId = IID_clsMessage;
    static constexpr com::Guid classId = CLSID_clsMessage;
    virtual Status get_nBeliever(int16_t* result) = 0;
    virtual Status get_nUnbeliever(int16_t* result) = 0;
    virtual Status get_VersionInt(int16_t* result) = 0;
    virtual Status get_VersionStr(QString* result) = 0;
    virtual Status MessageShow(int16_t* ID) = 0;

protected:
    ~_clsMessage() = default;
};

// A new instance of the class whose default interface is I (or an older
// version of it); raises the component system's error when it cannot be made.
template <class I>
com::Ptr<I> create()
{
    return com::CreateObject<I>(I::classId, I::interfaceId);
}

} // namespace Utilities
