/*
 * Answers the library's fixed facts: its name and version, and the maker's name, email, web site,
 * address and phone. While SeeWebSite holds, Address and Phone point to the web site instead of
 * giving their text, and SeeWebSite depends on the current date. DisplayVersion makes a fresh
 * instance of four classes, reads each one's name and version through its interface, and shows
 * them all in one message box.
 */
#include "clsServerInfo.h"

#include "Clock.h"
#include "MsgBox.h"
#include "Text.h"
#include "clsFileHandler.h"
#include "clsMultiTask.h"
#include "clsSupport.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered = registerClass(
    com::classEntry<clsServerInfo>(CLSID_clsServerInfo, QStringLiteral("Utilities.clsServerInfo")),
    {{IID_clsServerInfo, QStringLiteral("_clsServerInfo")}});

constexpr int16_t kVersion = 100;
const QString kName = QStringLiteral("ServerInfo");

// Until the end of August 1997 the postal address and phone line were not
// final yet; the texts sent the user to the web site instead.
bool SeeWebSite()
{
    const QDate now = rt::Now().date();
    return now.year() <= 1997 && now.month() <= 8;
}

// ServerVersion is divided by 100000 and shown with the format pattern. get_ServerVersionLong
// returns the undivided number.
QString serverVersionStr() { return rt::format(ServerVersion / 100000.0, QStringLiteral("#.00.000")); }

// "   " Name TAB(s) "= " VersionStr of one class.
template <class I>
QString versionLine(I* object, const QString& tabs)
{
    QString name;
    QString version;
    com::check(object->get_Name(&name));
    com::check(object->get_VersionStr(&version));
    return QStringLiteral("   ") + name + tabs + QStringLiteral("= ") + version;
}

template <class T, class I>
com::Ptr<I> make()
{
    // DisplayVersion uses the returned Ptr as a temporary, which lives to the end of the whole
    // expression. The raw pointer from get() therefore stays valid while versionLine reads it.
    return com::Ptr<I>::attach(new T);
}

} // namespace

// The address is the maker's name and two address lines, joined with CR LF.
Status clsServerInfo::get_Address(QString* result)
{
    *result = SeeWebSite() ? QStringLiteral("See Web Site")
                           : QLatin1String(Company) + QStringLiteral("\r\n" WORDGLEN_MAKER_ADDRESS1 "\r\n" WORDGLEN_MAKER_ADDRESS2);
    return com::S_OK;
}

Status clsServerInfo::get_CompanyName(QString* result)
{
    *result = QLatin1String(Company);
    return com::S_OK;
}

Status clsServerInfo::get_Email(QString* result)
{
    *result = QStringLiteral(WORDGLEN_MAKER_EMAIL);
    return com::S_OK;
}

Status clsServerInfo::get_Phone(QString* result)
{
    *result = SeeWebSite() ? QStringLiteral("See Website") : QStringLiteral(WORDGLEN_MAKER_PHONE);
    return com::S_OK;
}

Status clsServerInfo::get_ServerVersionStr(QString* result)
{
    *result = serverVersionStr();
    return com::S_OK;
}

Status clsServerInfo::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsServerInfo::DisplayVersion(int32_t* result)
{
    return com::guard([&] {
        try {
            const QString tab = QStringLiteral("\t");
            // Each make call builds a new object just to read its name and version. Both are
            // constants in every class, so a fresh instance reports the same as any other.
            const QString text = QStringLiteral("Utilities server = ") + serverVersionStr() + QStringLiteral("\r\n\r\n") +
                                 versionLine(make<clsMultiTask, _clsMultiTask>().get(), tab) + QStringLiteral("\r\n") +
                                 versionLine(make<clsFileHandler, _clsFileHandler>().get(), tab) + QStringLiteral("\r\n") +
                                 versionLine(make<clsSupport, _clsSupport>().get(), tab + tab) + QStringLiteral("\r\n") +
                                 versionLine(make<clsServerInfo, _clsServerInfo>().get(), tab);
            // The result is set to 0 only after the box closes.
            rt::MsgBox(text, rt::vbOKOnly, QStringLiteral("Version Information"));
            *result = 0;
        } catch (const rt::Error& e) {
            raiseMemberError(e, 30050, kName, QStringLiteral("DisplayVersion"), versionText(kVersion),
                             QStringLiteral("DisplayVersion Error"));
        }
    });
}

Status clsServerInfo::get_Name(QString* result)
{
    *result = kName;
    return com::S_OK;
}

Status clsServerInfo::get_ServerName(QString* result)
{
    *result = QStringLiteral("Utilities");
    return com::S_OK;
}

Status clsServerInfo::get_ServerVersionLong(int32_t* result)
{
    *result = ServerVersion;
    return com::S_OK;
}

Status clsServerInfo::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsServerInfo::get_WebSite(QString* result)
{
    *result = QStringLiteral(WORDGLEN_MAKER_WEBSITE);
    return com::S_OK;
}

} // namespace Utilities
