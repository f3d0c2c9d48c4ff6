#pragma once
// Help for the program: the help file SEARCH.HLP in the program folder,
// opened by topic number or at its contents, always owned by the main window.
#include <QString>
#include <cstdint>

class QWidget;

// The topics the program opens by number.
inline constexpr int32_t HelpContextSelectBooks = 660;
inline constexpr int32_t HelpContextOptions = 790;
inline constexpr int32_t HelpContextVerses = 1060;

// Keeps the owner of every later help call and sets the help file; called
// once by the main window's load.
void HelpInitialize(QWidget* OwnerWindow);
// Opens the topic with that number.
void HelpShowContext(int32_t ContextID);
// Opens the contents page.
void HelpShowContents();
// Closes the help window that this program opened, if any.
void HelpQuit();

// The help file set by HelpInitialize.
QString HelpFile();
// The help file in a folder: "SEARCH.HLP" after the folder, without a second
// separator when the folder ends with one already (a root folder).
QString HelpFilePath(const QString& folder);
