#pragma once

#include "network/plane_store.h"

#include <QAccessible>
#include <QFrame>
#include <QPoint>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>

// An 8 x 8 grid of 10-pixel cells, larger as the grid is shown larger, that
// shows one value per cell, perhaps with a number of its own, and reports
// every user action that selects a cell. It keeps the value last given to
// each cell and chooses the cell's colour when it paints: +1 maroon, -1
// white, any other value grey; a cell never given a value shows the
// background. Screen readers hear of every change from the grid itself.
class PatternGrid : public QFrame {
    Q_OBJECT

public:
    static constexpr int kCellSize = 10;
    static constexpr int kLineWidth = 1;
    static constexpr int kBorderWidth = 2;
    static constexpr int kOuterSize
        = 2 * kBorderWidth + hopfield::kSide * kCellSize + (hopfield::kSide - 1) * kLineWidth;
    // The steps towards the pointer while a drag is held outside the cells.
    static constexpr int kDragStepInterval = 60;

    explicit PatternGrid(QWidget* parent = nullptr);

    void setCell(int column, int row, std::int32_t value);
    void setPicture(const hopfield::Plane& picture);
    // Empty while the cell has never been given a value.
    std::optional<std::int32_t> cell(int column, int row) const { return values_[column][row]; }
    QPoint currentCell() const { return current_; }
    // The selection being reported is not the first of a drag of the mouse.
    bool continuesStroke() const { return strokeContinues_; }
    // The cell shows the background again, as before it was first given a value.
    void clearCell(int column, int row);
    // The rectangle of a cell inside the grid lines, in widget coordinates.
    QRect cellRect(int column, int row) const;
    // A number painted small in the top left corner of the first cell, in
    // the colour that stands out on that cell's; 0 for none.
    void setNumber(int number);
    // Where the number is painted: clear of every cell's bottom right corner.
    QRect numberRect() const;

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
    static int cellStart(int index, int side);
    bool onCells(QPoint position) const;
    QPoint cellAt(QPoint position) const;
    void select(QPoint cell);
    void selectIfOther(QPoint cell);
    void stepTowardsPointer();
    void endDrag();
    void tellScreenReaders(QAccessible::Event type, QPoint cell);

    std::array<std::array<std::optional<std::int32_t>, hopfield::kSide>, hopfield::kSide> values_;
    QPoint current_{0, 0};
    bool dragging_ = false;
    bool strokeContinues_ = false;
    QPoint pointer_;
    QTimer dragStepTimer_;
    int wheelRemainder_ = 0;
    int number_ = 0;
};
