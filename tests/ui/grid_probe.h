#pragma once

#include "ui/main_window/pattern_grid.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

const QColor kMaroon(128, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

// The colour on the screen at a cell's bottom right corner, which a sample grid's number leaves clear.
inline QColor shownColour(PatternGrid* grid, int column, int row)
{
    return grid->grab().toImage().pixelColor(grid->cellRect(column, row).bottomRight());
}

inline QPoint cellCentre(PatternGrid* grid, int column, int row) { return grid->cellRect(column, row).center(); }

// A wheel turned by whole notches over the grid, as the window system delivers it:
// positive is away from the user.
inline void turnWheel(QWidget* widget, int notches)
{
    const QPoint position = widget->rect().center();
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

// Moves the pointer with the left button held, with the given keyboard state.
inline void dragTo(QWidget* widget, QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseEvent(QTest::MouseMove, widget, Qt::NoButton, modifiers, position);
}
