#pragma once
// A picture clip: cuts its picture into Rows x Cols equal cells, numbered row
// by row from 0. A cell is Width \ Cols by Height \ Rows pixels (integer
// division); the pixels left over at the right and bottom belong to no cell.
#include <QPixmap>

#include "Control.h"

namespace forms {

class FORMS_EXPORT PictureClip : public Component {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int CellWidth READ CellWidth)
    Q_PROPERTY(int CellHeight READ CellHeight)

public:
    PictureClip(QObject* container, const QString& name, int index = -1);

    QPixmap Picture() const { return mPicture; }
    void setPicture(const QPixmap& picture) { mPicture = picture; }
    int Rows() const { return mRows; }
    // Raises 380 below 1.
    void setRows(int rows);
    int Cols() const { return mCols; }
    void setCols(int cols);
    int CellWidth() const { return mPicture.width() / mCols; }
    int CellHeight() const { return mPicture.height() / mRows; }

    // Cell n lies in row n \ Cols and column n mod Cols; raises 380 outside
    // 0..Rows * Cols - 1.
    Q_INVOKABLE QPixmap GraphicCell(int index) const;

private:
    QPixmap mPicture;
    int mRows = 1;
    int mCols = 1;
};

} // namespace forms
