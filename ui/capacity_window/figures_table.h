#pragma once

#include "ui/export/cells_model.h"
#include "ui/five_rows_table.h"

class PlotWidget;

// A plot's figures as a table beside it: it copies and saves as the other
// tables do, under the note of what made them.
class FiguresTable : public FiveRowsTable {
    Q_OBJECT

public:
    // `suggestedName` names a saved file.
    FiguresTable(const PlotWidget& plot, const QString& suggestedName, QWidget* parent);

    // Shows the plot's figures as they stand.
    void follow();

private:
    const PlotWidget& plot_;
    CellsModel figures_;
};
