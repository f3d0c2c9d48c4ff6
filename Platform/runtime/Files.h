#pragma once
// File helpers with the original runtime's errors: 53 for a missing file,
// 76 for a missing folder, 70 when access is refused, 61 for a full disk and
// 75 for any other failure. Every path may use "/" or "\" as separator, so
// paths written the Windows way ("Custom Grids\Cross.grd") work as well.
// Text is 8-bit text in the locale's encoding (UTF-8 here), and line ends
// are written exactly as the caller gives them (CR LF for logs and designs).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime_export.h"

namespace rt {

// The path with "\" turned into "/": the one place where a path in the
// program's form becomes one this platform takes. Every helper here, the file
// dialogs and the picture loader pass their paths through it.
RUNTIME_EXPORT QString localPath(const QString& path);

// The path as this system writes it, for the player to read.
RUNTIME_EXPORT QString nativePath(const QString& path);

// True when `path` names an existing file (not a folder).
RUNTIME_EXPORT bool fileExists(const QString& path);

// The length of a file in bytes.
RUNTIME_EXPORT int64_t FileLen(const QString& path);

// Copies a file over `destination`. The copy is written beside the
// destination and then renamed into place, so a failed copy (a full disk)
// never leaves a half-written destination behind.
RUNTIME_EXPORT void FileCopy(const QString& source, const QString& destination);

// The program's own temporary files are written beside the file they become,
// under "<its name>.wordglen-<six letters or digits>.tmp": a name no player
// gives a file, so what a killed run left can be told from the player's own
// copies ("Bibles.mdb.backup") and removed.
// temporaryBeside gives such a name for `destination` that no file has yet.
RUNTIME_EXPORT QString temporaryBeside(const QString& destination);
// Deletes the files of `folder` named so (letter case counts), and those
// whose name is such a name followed by one of `endings` (files that belong
// to such a file and may outlive it). Each is deleted in that folder under
// its name on the disk, byte for byte, whatever the name holds ("\", bytes
// the local encoding cannot carry); links and folders so named stay. One
// that cannot be deleted does not keep the others: once the rest are gone,
// the first failure is raised. A missing folder holds none.
RUNTIME_EXPORT void removeTemporaryLeftovers(const QString& folder, const QStringList& endings = {});

// Called with the path after each change that these helpers and the
// settings store make on disk (a file written beside its place, a rename, a
// deletion, a stored setting), once it is done. Tests take there what a kill
// at that moment would leave; nothing is called when none is set.
using FileChangeObserver = std::function<void(const QString& path)>;
RUNTIME_EXPORT void setFileChangeObserver(FileChangeObserver observer);
// Tells the observer; for the runtime's own writers.
void fileChanged(const QString& path);

// Deletes a file.
RUNTIME_EXPORT void Kill(const QString& path);

// Puts the finished file `from` in the place of `to` in one step: its data
// is flushed to the disk first, and an existing `to` is replaced, never
// deleted beforehand, so that at every moment one whole file has that name.
RUNTIME_EXPORT void replaceFile(const QString& from, const QString& to);

// The names (not paths) of the files in `folder` that match `pattern`
// ("*.grd"; "*" and "?" as wildcards, letter case ignored as on the original
// platform), in the order the file system lists them, unsorted. Folders are
// left out; a missing folder gives an empty list.
RUNTIME_EXPORT QStringList listFiles(const QString& folder, const QString& pattern);

// The lines of a text file, without their line ends (CR LF, LF or CR); a line
// end at the very end of the file does not add an empty line.
RUNTIME_EXPORT QStringList readLines(const QString& path);

// The whole text of a file.
RUNTIME_EXPORT QString readText(const QString& path);

// The whole file as it stands on the disk: nothing decoded, nothing dropped
// (readText drops a leading byte-order mark).
RUNTIME_EXPORT QByteArray readBytes(const QString& path);

// Appends `text` to a file, creating it when it is missing.
RUNTIME_EXPORT void appendText(const QString& path, const QString& text);

// Replaces the file's text with `text` (written beside it, then renamed;
// the file keeps its permissions).
RUNTIME_EXPORT void writeText(const QString& path, const QString& text);

// The original's numbered files, for the procedures whose error reports show
// the file's number and whether it is still open. FreeFile gives the lowest
// number that no open TextFile holds (1..255), raising 67 when none is left.
RUNTIME_EXPORT int16_t FreeFile();

// A text file held open under a number from its open to its close; one that
// is still open when it goes is closed then, quietly.
class RUNTIME_EXPORT TextFile {
public:
    enum Mode { Input, Append };

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens `path` for reading, or for appending (created when missing);
    // raises 55 when `number` is held already (or this file is open), 52
    // for a number outside 1..255, else the file errors above.
    void open(const QString& path, Mode mode, int16_t number);
    // Writes `text` as it is.
    void print(const QString& text);
    // The next line without its end (CR LF, LF or CR); 62 past the end.
    QString lineInput();
    // Closes the file and gives its number back.
    void close();

private:
    int mFile = -1;
    int16_t mNumber = 0;
    std::optional<QString> mUnread; // the text not read yet, once reading has begun
};

} // namespace rt
