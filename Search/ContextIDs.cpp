/*
 * Keeps the owner window and help file path that HelpInitialize sets, and hands both to every
 * WinHelp call; calls made before HelpInitialize use an unset owner and file.
 */
#include "ContextIDs.h"

#include <QPointer>
#include <QWidget>

#include "Program.h"
#include "Text.h"
#include "WinHelp.h"

namespace {

QPointer<QWidget> gHelpOwner;
QString gHelpFile;

} // namespace

QString HelpFilePath(const QString& folder)
{
    const QString trimmed = rt::trimBlanks(folder);
    // The trimmed text decides the separator, but the untrimmed folder is joined: "C:\" gives
    // "C:\SEARCH.HLP", and "/data" gives "/data/SEARCH.HLP".
    if (trimmed.endsWith(u'/') || trimmed.endsWith(u'\\'))
        return folder + QStringLiteral("SEARCH.HLP");
    return folder + QStringLiteral("/SEARCH.HLP");
}

void HelpInitialize(QWidget* OwnerWindow)
{
    gHelpOwner = OwnerWindow;
    gHelpFile = HelpFilePath(rt::programFolder());
}

QString HelpFile() { return gHelpFile; }

void HelpShowContext(int32_t ContextID) { help::WinHelp(gHelpOwner, gHelpFile, help::HELP_CONTEXT, ContextID); }

void HelpShowContents() { help::WinHelp(gHelpOwner, gHelpFile, help::HELP_CONTENTS, 0); }

void HelpQuit() { help::WinHelp(gHelpOwner, gHelpFile, help::HELP_QUIT, 0); }
