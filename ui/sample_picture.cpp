/*
 * Paints a sample's cells as coloured squares inside a thin frame, at any size. The menu icon is
 * made by running the same painting on two pixmaps.
 */
#include "ui/sample_picture.h"

#include "ui/cell_colours.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor kFrame(96, 96, 96);

}  // namespace

void paintSamplePicture(QPainter& painter, const QRectF& square, const hopfield::Plane& sample)
{
    // One unit on each side is kept for the frame: a square 22 wide leaves 20 for eight cells, 2.5
    // each. The plane is indexed by column first, then row.
    const qreal cell = (square.width() - 2) / hopfield::kSide;
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row)
            painter.fillRect(QRectF(square.left() + 1 + column * cell, square.top() + 1 + row * cell, cell, cell),
                             cellColour(sample[column][row]));
    // Saved so that the caller's pen and brush survive the frame.
    painter.save();
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit inwards, so the 1-wide pen fills the border left around the cells and does not
    // spill over the square.
    painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// Pictures whose cells are whole pixels, two and four of them a side, for
// the common icon sizes at scales 1 and 2.
QIcon samplePictureIcon(const hopfield::Plane& sample)
{
    QIcon icon;
    for (const int cell : {2, 4}) {
        // Gives sides of 2 * 8 + 2 = 18 and 4 * 8 + 2 = 34 pixels.
        const int side = cell * hopfield::kSide + 2;
        QPixmap pixmap(side, side);
        QPainter painter(&pixmap);
        paintSamplePicture(painter, QRectF(0, 0, side, side), sample);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
