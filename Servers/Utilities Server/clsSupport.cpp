/*
 * Reports an unexpected error to the user. ErrorHandler logs the message to a file, beeps, and
 * shows a box telling where the error files may be and where to send them. The web site and email
 * are read from a new clsServerInfo each time, so both texts come from one place. The class
 * publishes its own name, version and error number in the same way as the other classes.
 */
#include "clsSupport.h"

#include "Events.h"
#include "MsgBox.h"
#include "clsServerInfo.h"
#include "modMain.h"

#include <QStringList>

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsSupport>(CLSID_clsSupport, QStringLiteral("Utilities.clsSupport")),
                  {{IID_clsSupport, QStringLiteral("_clsSupport")}});

constexpr int16_t kVersion = 100;
// ErrorHandler raises nothing of its own; the number below the first class
// block is kept for it.
constexpr int32_t kErrErrorHandler = rt::ComponentErrorBase + 30010;

// Takes a pointer to one of clsServerInfo's string getters, so ErrorHandler can ask for the web
// site and the email through one helper.
QString contact(Status (_clsServerInfo::*member)(QString*))
{
    com::Ptr<_clsServerInfo> info = com::Ptr<_clsServerInfo>::attach(new clsServerInfo);
    QString value;
    com::check((info.get()->*member)(&value));
    return value;
}

} // namespace

Status clsSupport::get_Name(QString* result)
{
    *result = QStringLiteral("Support");
    return com::S_OK;
}

Status clsSupport::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

// kErrErrorHandler already includes ComponentErrorBase, so it is returned as it stands.
Status clsSupport::get_errErrorHandler(int32_t* result)
{
    *result = kErrErrorHandler;
    return com::S_OK;
}

Status clsSupport::ErrorHandler(QString* FileName, QString* Message)
{
    return com::guard([&] {
        // Each step that fails is logged, and the next one runs all the same.
        const auto step = [&](auto&& body) {
            try {
                body();
            } catch (const rt::Error& e) {
                // A failed step is passed to EventErrorHandler with the message and file name, and
                // nothing is thrown again.
                EventErrorHandler(errorReport(e, QStringLiteral("Support"), QStringLiteral("ErrorHandler"),
                                              versionText(kVersion),
                                              {{QStringLiteral("Message"), *Message},
                                               {QStringLiteral("FileName"), *FileName}}));
            }
        };
        step([&] { ErrorAppendData(*FileName, *Message); });
        step([] { rt::Beep(); });
        step([&] {
            // The contact lookups run inside this step. If one fails, the box is skipped, but the
            // log and the beep have already happened.
            const QStringList lines{QStringLiteral("Two information files MAY have been created:"),
                                    *FileName,
                                    ServerErrorFileName(),
                                    QString(),
                                    QStringLiteral("Please be sure you have the latest software version"),
                                    QStringLiteral("by checking the Quorvane Web site at"),
                                    contact(&_clsServerInfo::get_WebSite),
                                    QString(),
                                    QStringLiteral("If the files exist, please send them by EMail to"),
                                    contact(&_clsServerInfo::get_Email)};
            rt::MsgBox(lines.join(QStringLiteral("\r\n")), rt::vbOKOnly,
                       QStringLiteral("Sorry.  An Unanticipated Error Has Occurred"));
        });
    });
}

Status clsSupport::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

} // namespace Utilities
