/*
 * Presents a pattern grid to screen readers as a table with one accessible object per cell. Qt
 * reaches the table through the create factory, and the table makes each cell object on first
 * request, registers it with Qt's accessibility cache and keeps its id. Lookups by position, by
 * focus and by row and column all end in child, so a cell has the same object whichever way it is
 * found. Cells hold no copy of the grid's data: they read value, place and focus from the grid at
 * each call.
 */
#include "ui/main_window/pattern_grid_accessible.h"

#include <QCoreApplication>

#include "ui/main_window/pattern_grid.h"

#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// What a cell shows, in words. A cell never given a value shows the
// background, which stands for -1.
QString stateInWords(std::optional<std::int32_t> value)
{
    if (!value || *value == hopfield::kClear)
        return QCoreApplication::translate("PatternGridAccessible", "пусто");
    if (*value == hopfield::kSet)
        return QCoreApplication::translate("PatternGridAccessible", "закрашена");
    return QCoreApplication::translate("PatternGridAccessible", "другое значение");
}

// One cell of the table. It has no QObject of its own, so it watches the grid through a QPointer
// and counts as valid only while the grid exists.
class PatternCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    PatternCellAccessible(PatternGrid* grid, int column, int row)
        : grid_(grid)
        , column_(column)
        , row_(row)
    {
    }

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !grid_)
            return {};
        // Rows and columns are spoken from 1, though stored from 0: column 2, row 0 is read as row
        // 1, column 3.
        return QCoreApplication::translate("PatternGridAccessible", "строка %1, столбец %2: %3")
            .arg(row_ + 1)
            .arg(column_ + 1)
            .arg(stateInWords(grid_->cell(column_, row_)));
    }

    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect cell = grid_->cellRect(column_, row_);
        // Screen readers work in screen coordinates, while cellRect gives those of the widget.
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.focusable = true;
        // The current cell is focused only while the grid itself has the keyboard focus, which
        // matches focusChild.
        state.focused = grid_->hasFocus() && grid_->currentCell() == QPoint(column_, row_);
        state.invisible = !grid_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<PatternGrid> grid_;
    int column_;
    int row_;
};

}  // namespace

PatternGridAccessible::PatternGridAccessible(PatternGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

PatternGridAccessible::~PatternGridAccessible()
{
    // The cache owns the registered cells, so they are removed through it by id. An id of 0 marks
    // a cell that was never asked for.
    for (QAccessible::Id id : cellIds_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PatternGridAccessible::create(const QString&, QObject* object)
{
    // Null for other objects lets Qt go on to its other factories.
    if (auto* grid = qobject_cast<PatternGrid*>(object))
        return new PatternGridAccessible(grid);
    return nullptr;
}

// The constructor takes nothing but a PatternGrid, so the cast needs no check.
PatternGrid* PatternGridAccessible::grid() const { return static_cast<PatternGrid*>(widget()); }

int PatternGridAccessible::childCount() const { return hopfield::kNeurons; }

QAccessibleInterface* PatternGridAccessible::child(int index) const
{
    if (index < 0 || index >= hopfield::kNeurons)
        return nullptr;
    // A reference, so that the id of a newly registered cell is stored for later calls.
    QAccessible::Id& id = cellIds_[index];
    // Children are numbered along the rows: with 8 cells a side, index 10 is column 2, row 1. The
    // numbers from neuronAt, used by cellAt and by the grid's own events, have to follow the same
    // order.
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new PatternCellAccessible(grid(), index % hopfield::kSide, index / hopfield::kSide));
    return QAccessible::accessibleInterface(id);
}

int PatternGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compared by address: asking the cache for an id would register a stranger.
    const auto found = std::find_if(cellIds_.begin(), cellIds_.end(), [child](QAccessible::Id id) {
        return id && QAccessible::accessibleInterface(id) == child;
    });
    return found == cellIds_.end() ? -1 : int(found - cellIds_.begin());
}

// A point on a line between cells, on the border or outside the grid belongs to no cell and gives
// null, unlike a mouse press on a line, which the grid assigns to a neighbouring cell.
QAccessibleInterface* PatternGridAccessible::childAt(int x, int y) const
{
    const QPoint position = grid()->mapFromGlobal(QPoint(x, y));
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row)
            if (grid()->cellRect(column, row).contains(position))
                return cellAt(row, column);
    return nullptr;
}

QAccessibleInterface* PatternGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    // The current cell is a point with the column in x and the row in y, while cellAt takes the
    // row first.
    return cellAt(grid()->currentCell().y(), grid()->currentCell().x());
}

void* PatternGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the result is a void pointer: the table interface is a second base,
    // and its address within the object can differ from that of this.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* PatternGridAccessible::cellAt(int row, int column) const
{
    // Both coordinates are checked here because the index check in child cannot catch a wrong
    // column: column 8 of row 0 would pass as index 8, the first cell of row 1.
    if (row < 0 || row >= hopfield::kSide || column < 0 || column >= hopfield::kSide)
        return nullptr;
    return child(hopfield::neuronAt(column, row));
}

int PatternGridAccessible::columnCount() const { return hopfield::kSide; }

int PatternGridAccessible::rowCount() const { return hopfield::kSide; }

QString PatternGridAccessible::columnDescription(int column) const
{
    return QCoreApplication::translate("PatternGridAccessible", "столбец %1").arg(column + 1);
}

QString PatternGridAccessible::rowDescription(int row) const
{
    return QCoreApplication::translate("PatternGridAccessible", "строка %1").arg(row + 1);
}
