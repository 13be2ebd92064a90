#pragma once

#include "network/plane_store.h"

#include <QAccessibleWidget>

#include <array>

class PatternGrid;

// A pattern grid as a screen reader sees it: a table of 8 rows and 8 columns
// whose cells are named by their row, column and state, the current cell
// being the focused one.
class PatternGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PatternGridAccessible(PatternGrid* grid);
    ~PatternGridAccessible() override;

    // The factory that Qt asks for the interface of every object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    // The grid shows no selection: editing is done by moving the current cell.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    PatternGrid* grid() const;

    // The cells' interfaces, made when first asked for and kept by their ids.
    mutable std::array<QAccessible::Id, hopfield::kSide * hopfield::kSide> cellIds_{};
};
