#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>

class QPainter;
class QWidget;

// The plots are pictures with colours of their own: dark ink on white paper
// reads the same on every desktop theme, light or dark, and on a projector.
namespace plot_paper {

inline const QColor kPaper(255, 255, 255);
inline const QColor kInk(0, 0, 0);
inline const QColor kGuide(200, 200, 200);

// Eight colours told apart with the common kinds of colour blindness
// (Okabe and Ito), yellow replaced by grey, which white paper would swallow.
QColor sampleColour(int sample);

// The size in pixels a class can read from the back of the room, at the windows' own size.
inline constexpr int kReadablePixels = 16;

// The widget's font at that size, as its window is shown.
QFont readableFont(const QWidget* widget);

// A plot is laid out for text of kReadablePixels: each length it draws, a
// gap, a swatch, a dot or a line's width, grows with the text it draws with,
// so that a plot at any presentation size is the same picture enlarged.
class PlotLengths {
public:
    // The lengths as laid out.
    PlotLengths() = default;
    explicit PlotLengths(const QFont& font);

    // A length laid out for kReadablePixels text, at the font's size.
    qreal operator()(qreal pixels) const { return pixels * factor_; }
    QPen pen(const QColor& colour, qreal width = 1, Qt::PenStyle style = Qt::SolidLine) const;
    // A pen of a plot's own size, as wide at the font's size.
    QPen scaled(QPen pen) const;

private:
    qreal factor_ = 1;
};

// What a plot without figures says in the middle of its frame, on as many
// lines as a narrow frame needs.
void drawEmptyNote(QPainter& painter, const QRectF& area, const QString& words);

// Fills the widget with paper and returns the area left inside the margins.
QRectF paper(QPainter& painter, const QWidget* widget, qreal left, qreal top, qreal right, qreal bottom);

}  // namespace plot_paper
