#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The pictures and board designs of the program folder.
namespace pictures {

// One board design: row y from the top, column x from the left, '#' a letter
// box and '.' a box out of the design, where the picture shows.
struct Design {
    const char* name;
    const char* rows[10];
};

const std::vector<Design>& designs();

// The design file: 100 characters column by column, "1" for a box out of the
// design, then CR LF.
QByteArray designFile(const Design& design);

struct Picture {
    QString fileName;
    QImage (*draw)();
};

// The 289 x 289 background pictures of "Custom Grids" (a design's picture
// has the design's name).
const std::vector<Picture>& backgrounds();

// The pictures of the windows, in "Pictures".
const std::vector<Picture>& windowPictures();

}  // namespace pictures
