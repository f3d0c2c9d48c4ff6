#include "Picture.h"

#include <QFileInfo>

#include "Control.h"
#include "Error.h"

namespace forms {

QPixmap LoadPicture(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    if (!QFileInfo(fileName).isFile())
        rt::raise(rt::errFileNotFound, QStringLiteral("LoadPicture"));
    QPixmap picture;
    if (!picture.load(fileName))
        rt::raise(errInvalidPicture, QStringLiteral("LoadPicture"), QStringLiteral("Invalid picture"));
    return picture;
}

} // namespace forms
