#pragma once
// The pictures of the windows' designs, kept in the program's Pictures folder.
#include <QPixmap>
#include <QString>

#include "Program.h"

inline QPixmap designPicture(const QString& fileName)
{
    return QPixmap(rt::programFolder() + QStringLiteral("/Pictures/") + fileName);
}
