#pragma once
// Pictures are QPixmaps; an empty picture is a null pixmap.
#include <QPixmap>
#include <QString>

#include "forms_export.h"

namespace forms {

// Reads a picture file; "" gives the empty picture. The path may use "/" or
// "\" as separator. Raises 53 when the file does not exist and 481 when it is
// not a picture.
FORMS_EXPORT QPixmap LoadPicture(const QString& path);

} // namespace forms
