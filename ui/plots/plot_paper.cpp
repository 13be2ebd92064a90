/*
 * Gives plots their font, colours, scaled pens and background; paper() leaves its font and ink on
 * the painter, so what is drawn next uses them until it sets its own.
 */
#include "ui/plots/plot_paper.h"

#include "ui/presentation_size.h"

#include <QFontInfo>
#include <QPainter>
#include <QWidget>

#include <array>

namespace plot_paper {

QColor sampleColour(int sample)
{
    static const std::array<QColor, 8> kColours = {
        QColor(0, 0, 0),     QColor(230, 159, 0), QColor(86, 180, 233),  QColor(0, 158, 115),
        QColor(0, 114, 178), QColor(213, 94, 0),  QColor(204, 121, 167), QColor(110, 110, 110),
    };
    // Colours repeat after eight samples: sample 9 gets index 1, the same as sample 1.
    return kColours[static_cast<std::size_t>(sample) % kColours.size()];
}

QFont readableFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setPixelSize(presentedPixels(widget, kReadablePixels));
    return font;
}

// QFontInfo gives pixels even for a font set in points; text of 24 pixels makes the factor 24 / 16
// = 1.5.
PlotLengths::PlotLengths(const QFont& font)
    : factor_(qreal(QFontInfo(font).pixelSize()) / kReadablePixels)
{
}

QPen PlotLengths::pen(const QColor& colour, qreal width, Qt::PenStyle style) const
{
    return QPen(colour, (*this)(width), style);
}

QPen PlotLengths::scaled(QPen pen) const
{
    pen.setWidthF((*this)(pen.widthF()));
    return pen;
}

void drawEmptyNote(QPainter& painter, const QRectF& area, const QString& words)
{
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, words);
}

QRectF paper(QPainter& painter, const QWidget* widget, qreal left, qreal top, qreal right, qreal bottom)
{
    painter.fillRect(widget->rect(), kPaper);
    painter.setFont(readableFont(widget));
    painter.setPen(kInk);
    // The right and bottom margins are subtracted: 400 by 300 with margins 50, 10, 20, 40 leaves
    // 330 by 250.
    return QRectF(widget->rect()).adjusted(left, top, -right, -bottom);
}

}  // namespace plot_paper
