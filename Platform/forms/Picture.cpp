/*
 * Loads a picture file into a QPixmap, raising different runtime errors for a missing file and an
 * unreadable picture.
 */
#include "Picture.h"

#include <QFileInfo>

#include "Control.h"
#include "Error.h"
#include "Files.h"

namespace forms {

QPixmap LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString fileName = rt::localPath(path);
    // The check before loading is what separates the two errors.
    if (!QFileInfo(fileName).isFile())
        rt::raise(rt::errFileNotFound, QStringLiteral("LoadPicture"));
    QPixmap picture;
    if (!picture.load(fileName))
        rt::raise(errInvalidPicture, QStringLiteral("LoadPicture"), QStringLiteral("Invalid picture"));
    return picture;
}

} // namespace forms
