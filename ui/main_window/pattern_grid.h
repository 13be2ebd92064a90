#pragma once

#include "network/plane_store.h"

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QTimer>

#include <array>

// An 8 x 8 grid of 10-pixel cells that shows one colour per cell and reports
// every user action that selects a cell. It keeps the colour last painted into
// each cell, so any repaint shows the same picture; a cell never painted shows
// the background.
class PatternGrid : public QFrame {
    Q_OBJECT

public:
    static constexpr int kCellSize = 10;
    static constexpr int kLineWidth = 1;
    static constexpr int kBorderWidth = 2;
    static constexpr int kPitch = kCellSize + kLineWidth;
    static constexpr int kOuterSize
        = 2 * kBorderWidth + hopfield::kSide * kCellSize + (hopfield::kSide - 1) * kLineWidth;
    // The steps towards the pointer while a drag is held outside the cells.
    static constexpr int kDragStepInterval = 60;

    explicit PatternGrid(QWidget* parent = nullptr);

    void paintCell(int column, int row, const QColor& colour);
    QColor cellColour(int column, int row) const;
    QPoint currentCell() const { return current_; }
    // The rectangle of a cell inside the grid lines, in widget coordinates.
    QRect cellRect(int column, int row) const;

signals:
    // Raised before the cell becomes the current one; every selection is accepted.
    void cellSelected(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool onCells(QPoint position) const;
    QPoint cellAt(QPoint position) const;
    void select(QPoint cell);
    void selectIfOther(QPoint cell);
    void stepTowardsPointer();
    void endDrag();

    std::array<std::array<QColor, hopfield::kSide>, hopfield::kSide> colours_;
    QPoint current_{0, 0};
    bool dragging_ = false;
    QPoint pointer_;
    QTimer dragStepTimer_;
    int wheelRemainder_ = 0;
};
