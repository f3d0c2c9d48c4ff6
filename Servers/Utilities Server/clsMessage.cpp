/*
 * Opens the message window for one of two message IDs, reusing one frmMessage per object while
 * that window stays loaded. MessageShow drops a window that has been unloaded and makes a new one.
 * It then passes the window the ID and both known IDs, and loads it with a caption only for those
 * two IDs.
 */
#include "clsMessage.h"

#include "WindowSupport.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsMessage>(CLSID_clsMessage, QStringLiteral("Utilities.clsMessage")),
                  {{IID_clsMessage, QStringLiteral("_clsMessage")}});

constexpr int16_t kVersion = 100;
constexpr int16_t nBeliever = 1;
constexpr int16_t nUnbeliever = 2;

} // namespace

// QPointer is null once the window has been deleted, so only a live window is handed to
// releaseWhenUnloaded.
clsMessage::~clsMessage()
{
    if (mWindow) mWindow->releaseWhenUnloaded();
}

Status clsMessage::get_nBeliever(int16_t* result)
{
    *result = nBeliever;
    return com::S_OK;
}

Status clsMessage::get_nUnbeliever(int16_t* result)
{
    *result = nUnbeliever;
    return com::S_OK;
}

Status clsMessage::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsMessage::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsMessage::MessageShow(int16_t* ID)
{
    return com::guard([&] {
        // A window that was closed opens again from its design.
        if (mWindow && mWindow->wasUnloaded()) {
            mWindow->releaseWhenUnloaded();
            mWindow = nullptr;
        }
        if (!mWindow) mWindow = new frmMessage;
        // The ID and both known numbers are set before the ID is checked. An unknown ID therefore
        // still leaves a window made and set up, but not loaded.
        mWindow->setMessageId(*ID);
        mWindow->setBeliever(nBeliever);
        mWindow->setUnbeliever(nUnbeliever);
        // Naming the message loads the window, which shows itself; any other ID shows nothing.
        QString caption;
        if (*ID == nBeliever)
            caption = QStringLiteral("Message to Believers");
        else if (*ID == nUnbeliever)
            caption = QStringLiteral("Message to Unbelievers");
        else
            return;
        rt::resumeNext([&] {
            mWindow->Load();
            mWindow->setCaption(caption);
        });
    });
}

} // namespace Utilities
