/*
 * Moves and, if need be, shrinks a window so that its whole frame lies in the usable area of a
 * screen. The work is done on the outer frame, and the margins are taken off again when the window
 * is resized.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int fittedStart(int start, int length, int areaStart, int areaLength)
{
    // Needs length to be no more than areaLength, which fittedFrame ensures by bounding the size
    // first. A start of 1800 with length 400 in an area from 0 to 1920 becomes 1520.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QRect fittedFrame(const QRect& frame, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size());
    return QRect(fittedStart(frame.left(), size.width(), available.left(), available.width()),
                 fittedStart(frame.top(), size.height(), available.top(), available.height()), size.width(),
                 size.height());
}

QMargins frameMargins(const QWidget* window, const QMargins& expectedFrame)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // Equal rectangles mean that no frame is reported, so the caller's estimate stands in for it.
    if (outer == inner)
        return expectedFrame;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void keepOnScreen(QWidget* window, const QMargins& expectedFrame)
{
    const QMargins margins = frameMargins(window, expectedFrame);
    // A window's position is its frame's, its size that inside the frame.
    const QRect frame(window->pos(), window->size().grownBy(margins));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // The frame's centre may lie on no screen at all; the window's own screen is used then.
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect fitted = fittedFrame(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    window->move(fitted.topLeft());
    // resize() takes the size inside the frame, so a fitted width of 1000 with side margins of 8
    // becomes 984.
    window->resize(fitted.size().shrunkBy(margins));
}
