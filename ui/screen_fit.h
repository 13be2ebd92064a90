#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The frame around a client area that the layout's outer sizes allow for,
// until the window manager tells the real one.
inline constexpr QMargins kLayoutFrame{8, 31, 8, 8};

// Where a window's outer rectangle goes in the available area of its screen:
// where it is, if all of it fits there; otherwise moved, and shrunk to the
// area where it is larger, so that all of it is inside.
QRect fittedFrame(const QRect& frame, const QRect& available);

// The frame around a top-level window's client area: the window manager's
// once the window has been on the screen, `expectedFrame` until then.
QMargins frameMargins(const QWidget* window, const QMargins& expectedFrame);

// Moves and shrinks a top-level window by fittedFrame on the screen it is on.
// The window frame's width is known only once the window has been on the
// screen; before that, `expectedFrame` stands in for it.
void keepOnScreen(QWidget* window, const QMargins& expectedFrame);
