/*
 * Cuts the picture into equal cells: the row and column setters reject counts below 1, and
 * GraphicCell turns a cell number into a row and column and copies that cell's pixels out of the
 * picture.
 */
#include "PictureClip.h"

namespace forms {

PictureClip::PictureClip(QObject* container, const QString& name, int index) : Component(container, name, index) {}

void PictureClip::setRows(int rows)
{
    if (rows < 1)
        raiseInvalidProperty(objectName());
    mRows = rows;
}

void PictureClip::setCols(int cols)
{
    if (cols < 1)
        raiseInvalidProperty(objectName());
    mCols = cols;
}

QPixmap PictureClip::GraphicCell(int index) const
{
    if (index < 0 || index >= mRows * mCols)
        raiseInvalidProperty(objectName());
    // With 3 columns, cell 7 is row 2, column 1.
    const int row = index / mCols;
    const int column = index % mCols;
    return mPicture.copy(column * CellWidth(), row * CellHeight(), CellWidth(), CellHeight());
}

} // namespace forms
