// mkpictures PROGRAM_FOLDER
//
// Draws the board designs and background pictures into PROGRAM_FOLDER/Custom
// Grids and the windows' pictures into PROGRAM_FOLDER/Pictures.

#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Writes the image in the format Qt takes from the path's extension. On failure it names the path
// on stderr and returns false, so main can go on with the other files.
bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "mkpictures: cannot write %s\n", qPrintable(path));
    return false;
}

// Succeeds only when the file opens for writing and every byte is written; a short write counts as
// a failure, like a failed open.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "mkpictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing is shown, and the build may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM is read when the application is constructed, which is why it is set on the
    // line before.
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means a folder or file could not be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkpictures PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir program(QString::fromLocal8Bit(argv[1]));
    const QString grids = program.filePath(QStringLiteral("Custom Grids"));
    const QString windows = program.filePath(QStringLiteral("Pictures"));
    // mkpath also makes missing parent folders, and succeeds when the folder already exists.
    if (!QDir().mkpath(grids) || !QDir().mkpath(windows)) {
        std::fprintf(stderr, "mkpictures: cannot create the folders in %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (const pictures::Design& design : pictures::designs())
        ok = writeFile(QDir(grids).filePath(QString::fromLatin1(design.name) + ".grd"), pictures::designFile(design)) && ok;
    for (const pictures::Picture& picture : pictures::backgrounds())
        ok = save(picture.draw(), QDir(grids).filePath(picture.fileName)) && ok;
    for (const pictures::Picture& picture : pictures::windowPictures())
        ok = save(picture.draw(), QDir(windows).filePath(picture.fileName)) && ok;
    return ok ? 0 : 1;
}
