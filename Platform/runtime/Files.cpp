#include "Files.h"

#include "Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(localPath(path)); }

[[noreturn]] void raiseErrno(int error)
{
    switch (error) {
    case ENOENT: raise(errFileNotFound);
    case ENOTDIR: raise(errPathNotFound);
    case EACCES: case EPERM: case EROFS: case ETXTBSY: raise(errPermissionDenied);
    case ENOSPC: case EDQUOT: raise(errDiskFull);
    default: raise(errPathFileAccess);
    }
}

// Opening for writing: a missing folder is "path not found", not "file not found".
[[noreturn]] void raiseWriteErrno(int error)
{
    raiseErrno(error == ENOENT ? ENOTDIR : error);
}

QByteArray readAll(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseErrno(errno);
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            raiseErrno(error);
        }
        data.append(buffer, n);
    }
    ::close(fd);
    return data;
}

// Writes all of `data` through QSaveFile, which renames into place only on success.
void saveAll(const QString& path, const QByteArray& data)
{
    const QString target = localPath(path);
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    auto fail = [&]() {
        switch (file.error()) {
        case QFileDevice::PermissionsError: raise(errPermissionDenied);
        case QFileDevice::ResourceError: raise(errDiskFull);
        default:
            if (!QFileInfo(QFileInfo(target).absolutePath()).isDir()) raise(errPathNotFound);
            raise(errPathFileAccess);
        }
    };
    if (!file.open(QIODevice::WriteOnly)) fail();
    if (file.write(data) != data.size()) fail();
    if (!file.commit()) fail();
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

void Kill(const QString& path)
{
    if (!fileExists(path)) raise(errFileNotFound);
    if (::unlink(native(path).constData()) != 0) raiseErrno(errno);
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

void appendText(const QString& path, const QString& text)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) raiseWriteErrno(errno);
    const QByteArray data = text.toLocal8Bit();
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            raiseErrno(error);
        }
        done += n;
    }
    if (::close(fd) != 0) raiseErrno(errno);
}

void writeText(const QString& path, const QString& text) { saveAll(path, text.toLocal8Bit()); }

} // namespace rt
