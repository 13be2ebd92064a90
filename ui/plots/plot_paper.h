#pragma once

#include <QColor>
#include <QFont>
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

// Fills the widget with paper and returns the area left inside the margins.
QRectF paper(QPainter& painter, const QWidget* widget, qreal left, qreal top, qreal right, qreal bottom);

}  // namespace plot_paper
