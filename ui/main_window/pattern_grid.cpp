#include "ui/main_window/pattern_grid.h"

#include "ui/cell_colours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

constexpr int kLastCell = hopfield::kSide - 1;
constexpr int kWheelNotch = 120;

// Light grey lines on the system's window colour, as classic string grids draw them.
const QColor kLineColour(192, 192, 192);

bool onGrid(QPoint cell) { return cell.x() >= 0 && cell.x() <= kLastCell && cell.y() >= 0 && cell.y() <= kLastCell; }

// Where a navigation key moves the current cell. All cells are always visible,
// so a page is the whole grid and the Ctrl forms go to its edges.
std::optional<QPoint> keyTarget(int key, bool control, QPoint current)
{
    const int column = current.x();
    const int row = current.y();
    switch (key) {
    case Qt::Key_Left: return QPoint(control ? 0 : column - 1, row);
    case Qt::Key_Right: return QPoint(control ? kLastCell : column + 1, row);
    case Qt::Key_Up: return QPoint(column, control ? 0 : row - 1);
    case Qt::Key_Down: return QPoint(column, control ? kLastCell : row + 1);
    case Qt::Key_Home: return QPoint(0, control ? 0 : row);
    case Qt::Key_End: return QPoint(kLastCell, control ? kLastCell : row);
    case Qt::Key_PageUp: return QPoint(column, 0);
    case Qt::Key_PageDown: return QPoint(column, kLastCell);
    default: return std::nullopt;
    }
}

int stepTowards(int pointer, int first, int last)
{
    if (pointer < first)
        return -1;
    if (pointer > last)
        return 1;
    return 0;
}

}  // namespace

PatternGrid::PatternGrid(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFixedSize(kOuterSize, kOuterSize);
    // The wheel edits the focused grid, so it must not move the focus itself.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    dragStepTimer_.setInterval(kDragStepInterval);
    connect(&dragStepTimer_, &QTimer::timeout, this, &PatternGrid::stepTowardsPointer);
}

void PatternGrid::setCell(int column, int row, std::int32_t value)
{
    if (values_[column][row] == value)
        return;
    values_[column][row] = value;
    update(cellRect(column, row));
    // The cell's name tells its state.
    tellScreenReaders(QAccessible::NameChanged, QPoint(column, row));
}

void PatternGrid::clearCell(int column, int row)
{
    if (!values_[column][row])
        return;
    values_[column][row].reset();
    update(cellRect(column, row));
    tellScreenReaders(QAccessible::NameChanged, QPoint(column, row));
}

void PatternGrid::setPicture(const hopfield::Plane& picture)
{
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row)
            setCell(column, row, picture[column][row]);
}

void PatternGrid::tellScreenReaders(QAccessible::Event type, QPoint cell)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(hopfield::neuronAt(cell.x(), cell.y()));
    QAccessible::updateAccessibility(&event);
}

// The cells share the inside of the frame evenly, so that a grid shown
// larger keeps eight equal cells with a line between each two.
int PatternGrid::cellStart(int index, int side) { return index * (side + kLineWidth) / hopfield::kSide; }

QRect PatternGrid::cellRect(int column, int row) const
{
    const QRect cells = contentsRect();
    const int left = cellStart(column, cells.width());
    const int top = cellStart(row, cells.height());
    return QRect(cells.left() + left, cells.top() + top, cellStart(column + 1, cells.width()) - kLineWidth - left,
                 cellStart(row + 1, cells.height()) - kLineWidth - top);
}

void PatternGrid::setNumber(int number)
{
    number_ = number;
    update(numberRect());
}

// Seven tenths of the first cell, from its top left corner: the rest of the
// cell still shows its state.
QRect PatternGrid::numberRect() const
{
    const QRect first = cellRect(0, 0);
    return QRect(first.topLeft(), first.size() * 7 / 10);
}

void PatternGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect cells = contentsRect();
    painter.fillRect(cells, kLineColour);
    const QColor background = palette().color(QPalette::Base);
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row) {
            const std::optional<std::int32_t> value = values_[column][row];
            painter.fillRect(cellRect(column, row), value ? cellColour(*value) : background);
        }
    if (number_ == 0)
        return;
    const std::optional<std::int32_t> first = values_[0][0];
    const QColor under = first ? cellColour(*first) : background;
    const QRect place = numberRect();
    QFont font = this->font();
    // Digits are about seven tenths of the font's pixel size high.
    font.setPixelSize(std::max(1, place.height() * 10 / 7));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(under.lightnessF() < 0.5 ? kWhite : Qt::black);
    painter.setClipRect(place);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, QString::number(number_));
}

bool PatternGrid::onCells(QPoint position) const { return contentsRect().contains(position); }

// A point on a grid line belongs to the cell left of it or above it.
QPoint PatternGrid::cellAt(QPoint position) const
{
    const QRect cells = contentsRect();
    const QPoint inside = position - cells.topLeft();
    return QPoint(qMin(inside.x() * hopfield::kSide / (cells.width() + kLineWidth), kLastCell),
                  qMin(inside.y() * hopfield::kSide / (cells.height() + kLineWidth), kLastCell));
}

void PatternGrid::select(QPoint cell)
{
    emit cellSelected(cell.x(), cell.y());
    current_ = cell;
    if (hasFocus())
        tellScreenReaders(QAccessible::Focus, current_);
}

// A screen reader follows the current cell while the grid has the focus.
void PatternGrid::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (hasFocus())
        tellScreenReaders(QAccessible::Focus, current_);
}

void PatternGrid::selectIfOther(QPoint cell)
{
    if (cell != current_)
        select(cell);
}

void PatternGrid::mousePressEvent(QMouseEvent* event)
{
    // Other buttons only give the focus, which the press has done already.
    if (event->button() == Qt::LeftButton && !dragging_ && onCells(event->position().toPoint())) {
        dragging_ = true;
        pointer_ = event->position().toPoint();
        select(cellAt(pointer_));
        strokeContinues_ = true;
    }
    event->accept();
}

// The second press of a double-click selects nothing and starts no drag.
void PatternGrid::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PatternGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    pointer_ = event->position().toPoint();
    if (onCells(pointer_)) {
        dragStepTimer_.stop();
        selectIfOther(cellAt(pointer_));
    } else if (!dragStepTimer_.isActive()) {
        dragStepTimer_.start();
    }
}

void PatternGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    const QPoint position = event->position().toPoint();
    endDrag();
    if (onCells(position))
        selectIfOther(cellAt(position));
    strokeContinues_ = false;
}

void PatternGrid::endDrag()
{
    dragging_ = false;
    dragStepTimer_.stop();
}

void PatternGrid::stepTowardsPointer()
{
    const QRect cells = contentsRect();
    const QPoint next(qBound(0, current_.x() + stepTowards(pointer_.x(), cells.left(), cells.right()), kLastCell),
                      qBound(0, current_.y() + stepTowards(pointer_.y(), cells.top(), cells.bottom()), kLastCell));
    selectIfOther(next);
}

void PatternGrid::keyPressEvent(QKeyEvent* event)
{
    const auto target = keyTarget(event->key(), event->modifiers() & Qt::ControlModifier, current_);
    if (!target) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (onGrid(*target))
        selectIfOther(*target);
    event->accept();
}

// Towards the user is down, one row per notch; fine-grained wheels add up to notches.
// An unfocused grid leaves the wheel to its window, which passes it to the focused grid.
void PatternGrid::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kWheelNotch) {
        wheelRemainder_ -= kWheelNotch;
        if (current_.y() > 0)
            select(current_ - QPoint(0, 1));
    }
    while (wheelRemainder_ <= -kWheelNotch) {
        wheelRemainder_ += kWheelNotch;
        if (current_.y() < kLastCell)
            select(current_ + QPoint(0, 1));
    }
    event->accept();
}
