#include "Files.h"

#include "Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rt {

namespace {

FileChangeObserver gObserver;

QByteArray native(const QString& path) { return QFile::encodeName(localPath(path)); }

[[noreturn]] void raiseErrno(int error)
{
    switch (error) {
    case ENOENT: raise(errFileNotFound);
    case ENOTDIR: raise(errPathNotFound);
    case EACCES: case EPERM: case EROFS: case ETXTBSY: raise(errPermissionDenied);
    // EFBIG: past the file-size limit, which is as far as the disk goes.
    case ENOSPC: case EDQUOT: case EFBIG: raise(errDiskFull);
    default: raise(errPathFileAccess);
    }
}

// Opening for writing: a missing folder is "path not found", not "file not found".
[[noreturn]] void raiseWriteErrno(int error)
{
    raiseErrno(error == ENOENT ? ENOTDIR : error);
}

// What is left to read of an open file; the file stays open.
QByteArray readRest(int fd)
{
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseErrno(errno);
        }
        data.append(buffer, n);
    }
    return data;
}

// Writes all of `data` to an open file, which stays open.
void writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseErrno(errno);
        }
        done += n;
    }
}

QByteArray readAll(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseErrno(errno);
    try {
        QByteArray data = readRest(fd);
        ::close(fd);
        return data;
    } catch (const Error&) {
        ::close(fd);
        throw;
    }
}

// The marks of the program's own temporary files: "<file>.wordglen-", six
// letters or digits, ".tmp".
constexpr char kOwnTag[] = ".wordglen-";
constexpr char kOwnEnd[] = ".tmp";
constexpr int kOwnLength = 6;

// True for a name, as the disk holds it, that temporaryBeside gives.
bool isOwnTemporaryName(QByteArrayView name)
{
    const QByteArrayView tag(kOwnTag);
    const QByteArrayView end(kOwnEnd);
    const qsizetype at = name.size() - end.size() - kOwnLength - tag.size();
    if (at < 1 || !name.endsWith(end) || !name.sliced(at).startsWith(tag)) return false;
    const QByteArrayView letters = name.sliced(at + tag.size(), kOwnLength);
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Writes all of `data` to a temporary file beside `path` and renames it into
// place only once the whole file is on the disk; a failed write leaves `path`
// as it was and nothing beside it.
void saveAll(const QString& path, const QByteArray& data)
{
    const QString target = localPath(path);
    QString part;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        part = temporaryBeside(target);
        fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) raiseWriteErrno(errno);
    }
    try {
        // The file written over keeps its permissions.
        struct stat st {};
        if (::stat(QFile::encodeName(target).constData(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0)
            raiseErrno(errno);
        writeAll(fd, data);
        if (::close(std::exchange(fd, -1)) != 0) raiseErrno(errno);
        fileChanged(part);
        replaceFile(part, target);
    } catch (const Error&) {
        if (fd >= 0) ::close(fd);
        ::unlink(QFile::encodeName(part).constData());
        throw;
    }
}

} // namespace

QString localPath(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(localPath(path)); }

bool fileExists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FileLen(const QString& path)
{
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0) raiseErrno(errno);
    if (!S_ISREG(st.st_mode)) raise(errFileNotFound);
    return st.st_size;
}

void FileCopy(const QString& source, const QString& destination)
{
    saveAll(destination, readAll(source));
}

QString temporaryBeside(const QString& destination)
{
    static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (;;) {
        QString name = localPath(destination) + QLatin1String(kOwnTag);
        for (int i = 0; i < kOwnLength; ++i)
            name += kLetters.at(QRandomGenerator::system()->bounded(int(kLetters.size())));
        name += QLatin1String(kOwnEnd);
        if (!QFileInfo::exists(name)) return name;
    }
}

void removeTemporaryLeftovers(const QString& folder, const QStringList& endings)
{
    const QString dirPath = localPath(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The folder is held open: every name is deleted in it, whatever
    // becomes of its path meanwhile, and no name is read as a path.
    const int fd = ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;
        raiseErrno(errno);
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        raiseErrno(error);
    }
    QByteArrayList suffixes{QByteArray()};
    for (const QString& ending : endings) suffixes << QFile::encodeName(ending);
    const auto isLeftover = [&](const QByteArray& name) {
        return std::any_of(suffixes.begin(), suffixes.end(), [&](const QByteArray& suffix) {
            return name.endsWith(suffix) && isOwnTemporaryName(QByteArrayView(name).chopped(suffix.size()));
        });
    };
    // Read to its end before anything goes, so that the listing is not
    // changed while it is read.
    QByteArrayList names;
    while (const dirent* entry = ::readdir(dir)) {
        QByteArray name(entry->d_name);
        if (isLeftover(name)) names << name;
    }
    int failure = 0;
    for (const QByteArray& name : names) {
        // A link or a folder under such a name is none of the program's.
        struct stat st {};
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlinkat(fd, name.constData(), 0) == 0)
            fileChanged(dirPath + u'/' + QFile::decodeName(name));
        else if (failure == 0 && errno != ENOENT)
            failure = errno;
    }
    ::closedir(dir);
    if (failure != 0) raiseErrno(failure);
}

void setFileChangeObserver(FileChangeObserver observer) { gObserver = std::move(observer); }

void fileChanged(const QString& path)
{
    if (gObserver) gObserver(path);
}

void Kill(const QString& path)
{
    if (!fileExists(path)) raise(errFileNotFound);
    if (::unlink(native(path).constData()) != 0) raiseErrno(errno);
    fileChanged(path);
}

void replaceFile(const QString& from, const QString& to)
{
    const QByteArray source = native(from);
    const int fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseErrno(errno);
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced) raiseErrno(syncError);
    if (::rename(source.constData(), native(to).constData()) != 0) raiseWriteErrno(errno);
    // The new name itself lasts only once the folder is written.
    const int dir = ::open(QFile::encodeName(QFileInfo(localPath(to)).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    fileChanged(to);
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    QStringList names;
    const QByteArray dirPath = native(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir) return names;
    const QByteArray pat = QFile::encodeName(pattern);
    while (const dirent* entry = ::readdir(dir)) {
        if (::fnmatch(pat.constData(), entry->d_name, FNM_CASEFOLD) != 0) continue;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st {};
            isFile = ::stat((dirPath + '/' + entry->d_name).constData(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (isFile) names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

QStringList readLines(const QString& path)
{
    const QString text = readText(path);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QString readText(const QString& path) { return QString::fromLocal8Bit(readAll(path)); }

QByteArray readBytes(const QString& path) { return readAll(path); }

void appendText(const QString& path, const QString& text)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) raiseWriteErrno(errno);
    try {
        writeAll(fd, text.toLocal8Bit());
    } catch (const Error&) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) raiseErrno(errno);
}

void writeText(const QString& path, const QString& text) { saveAll(path, text.toLocal8Bit()); }

namespace {

constexpr int16_t kFileNumbers = 255;
// The numbers held by open files; one table for the program and its libraries.
std::bitset<kFileNumbers + 1> gHeldNumbers;

} // namespace

int16_t FreeFile()
{
    for (int16_t n = 1; n <= kFileNumbers; ++n)
        if (!gHeldNumbers[std::size_t(n)]) return n;
    raise(errTooManyFiles);
}

TextFile::~TextFile()
{
    // Quietly: whatever left the file open is the error to report.
    if (mFile >= 0) resumeNext([this] { close(); });
}

void TextFile::open(const QString& path, Mode mode, int16_t number)
{
    if (number < 1 || number > kFileNumbers) raise(errBadFileNameOrNumber);
    if (mFile >= 0 || gHeldNumbers[std::size_t(number)]) raise(errFileAlreadyOpen);
    const int flags = mode == Append ? O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC;
    const int fd = ::open(native(path).constData(), flags, 0666);
    if (fd < 0) {
        if (mode == Append) raiseWriteErrno(errno);
        raiseErrno(errno);
    }
    mFile = fd;
    mNumber = number;
    gHeldNumbers[std::size_t(number)] = true;
    mUnread.reset();
}

void TextFile::print(const QString& text)
{
    if (mFile < 0) raise(errBadFileNameOrNumber);
    writeAll(mFile, text.toLocal8Bit());
}

QString TextFile::lineInput()
{
    if (mFile < 0) raise(errBadFileNameOrNumber);
    if (!mUnread) mUnread = QString::fromLocal8Bit(readRest(mFile));
    QString& unread = *mUnread;
    if (unread.isEmpty()) raise(errInputPastEndOfFile);
    qsizetype end = 0;
    while (end < unread.size() && unread.at(end) != u'\r' && unread.at(end) != u'\n') ++end;
    const QString line = unread.left(end);
    qsizetype next = end;
    if (next < unread.size()) next += unread.mid(next, 2) == QLatin1String("\r\n") ? 2 : 1;
    unread.remove(0, next);
    return line;
}

void TextFile::close()
{
    if (mFile < 0) raise(errBadFileNameOrNumber);
    const int fd = std::exchange(mFile, -1);
    gHeldNumbers[std::size_t(mNumber)] = false;
    if (::close(fd) != 0) raiseErrno(errno);
}

} // namespace rt
