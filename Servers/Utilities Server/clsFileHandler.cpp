/*
 * Gives callers small file services: appending a line to a text file, cutting a path down to a
 * bare file name or an extension, reading a whole file and deleting one. AppendData, FileName and
 * FileExtension catch platform errors and pass them to raiseMemberError, each with its own error
 * number and its local values. The getters publish those numbers. GetFileString and KillFile catch
 * rt::Error themselves and still return S_OK. No state is kept between calls.
 */
#include "clsFileHandler.h"

#include "Checked.h"
#include "Files.h"
#include "modMain.h"

#include <QFileInfo>

namespace Utilities {

namespace {

// Both the current and the 1.0 interface ids are registered under the same name, so a caller bound
// to either one reaches this class.
[[maybe_unused]] const bool registered = registerClass(
    com::classEntry<clsFileHandler>(CLSID_clsFileHandler, QStringLiteral("Utilities.clsFileHandler")),
    {{IID_clsFileHandler, QStringLiteral("_clsFileHandler")}, {IID_clsFileHandler_1_0, QStringLiteral("_clsFileHandler")}});

constexpr int16_t kVersion = 101;
constexpr int32_t kErrAppendData = 30030;
constexpr int32_t kErrFileName = 30031;
constexpr int32_t kErrFileExtension = 30032;
const QString kName = QStringLiteral("FileHandler");

// Both backslash and slash end a directory part, so either kind of path splits.
bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

} // namespace

Status clsFileHandler::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsFileHandler::AppendData(QString* FileName, QString* Data)
{
    return com::guard([&] {
        // CloseFlag is true only while the file is open, so the error report shows whether the
        // failure came during the write.
        bool CloseFlag = false;
        int16_t FileHandle = 0;
        // A file left open by a failed write is closed as the member ends.
        rt::TextFile file;
        try {
            FileHandle = rt::FreeFile();
            if (!QFileInfo::exists(rt::localPath(*FileName))) {
                // A new file is written beside its place and renamed into it:
                // a kill or a full disk never leaves it empty or cut short.
                rt::writeText(*FileName, *Data + QStringLiteral("\r\n"));
                return;
            }
            file.open(*FileName, rt::TextFile::Append, FileHandle);
            CloseFlag = true;
            file.print(*Data + QStringLiteral("\r\n"));
            file.close();
            CloseFlag = false;
        } catch (const rt::Error& e) {
            // Reported before the exit section, which is where ExitFlag would turn True.
            raiseMemberError(e, kErrAppendData, kName, QStringLiteral("AppendData"), versionText(kVersion),
                             QStringLiteral("AppendData Error"),
                             {{QStringLiteral("ExitFlag"), false},
                              {QStringLiteral("FileName"), *FileName},
                              {QStringLiteral("Data"), *Data},
                              {QStringLiteral("CloseFlag"), CloseFlag},
                              {QStringLiteral("FileHandle"), FileHandle}});
        }
    });
}

// Walks x back from the end to just past the last separator, then cuts the rest at its first dot.
// For C:\dir\report.tar.gz, x stops at 7, giving report.tar.gz and then report. A name with no dot
// comes back whole, since indexOf gives -1 and left(-1) returns the full string.
Status clsFileHandler::FileName(QString PathName, QString* result)
{
    return com::guard([&] {
        int16_t x = 0;
        try {
            // The walk counts in 16 bits: a longer path overflows.
            x = rt::narrow16(PathName.size());
            while (x >= 1 && !isSeparator(PathName.at(x - 1))) --x;
            const QString name = PathName.mid(x);
            *result = name.left(name.indexOf(u'.'));
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrFileName, kName, QStringLiteral("FileName"), versionText(kVersion),
                             QStringLiteral("FileName Error"),
                             {{QStringLiteral("x"), x},
                              {QStringLiteral("PathName"), PathName},
                              {QStringLiteral("FileName"), QString()}});
        }
    });
}

// Returns the text after the last dot, so report.tar.gz gives gz. A path with no dot returns empty
// text before the walk starts, so the walk always meets a dot.
Status clsFileHandler::FileExtension(QString* PathName, QString* result)
{
    return com::guard([&] {
        int16_t x = 0;
        try {
            if (!PathName->contains(u'.')) {
                *result = QString();
                return;
            }
            x = rt::narrow16(PathName->size());
            while (PathName->at(x - 1) != u'.') --x;
            *result = PathName->mid(x);
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrFileExtension, kName, QStringLiteral("FileExtension"), versionText(kVersion),
                             QStringLiteral("FileExtension Error"),
                             {{QStringLiteral("x"), x}, {QStringLiteral("PathName"), *PathName}});
        }
    });
}

// Each published number adds ComponentErrorBase to the local code, for example 30030 for
// AppendData.
Status clsFileHandler::get_errAppendData(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrAppendData;
    return com::S_OK;
}

Status clsFileHandler::get_errFileName(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrFileName;
    return com::S_OK;
}

Status clsFileHandler::get_errFileExtension(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrFileExtension;
    return com::S_OK;
}

Status clsFileHandler::get_Name(QString* result)
{
    *result = kName;
    return com::S_OK;
}

Status clsFileHandler::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

// The empty text is set first, so a missing file and a failed read both leave the caller with an
// empty string.
Status clsFileHandler::GetFileString(QString* FileString, QString* FileName)
{
    *FileString = QString();
    try {
        if (rt::fileExists(*FileName)) *FileString = rt::readText(*FileName);
    } catch (const rt::Error&) {
        // A file that cannot be read gives the empty text.
    }
    return com::S_OK;
}

// A missing file is skipped without calling Kill, and the caller gets S_OK in either case.
Status clsFileHandler::KillFile(QString* FileName)
{
    try {
        if (rt::fileExists(*FileName)) rt::Kill(*FileName);
    } catch (const rt::Error&) {
        // Nothing to report: the file stays.
    }
    return com::S_OK;
}

} // namespace Utilities
