#pragma once

#include <QTableView>

// A table that is never made lower than its header and five rows, with
// room for a scroll bar as a narrow window may need one.
class FiveRowsTable : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    QSize minimumSizeHint() const override;
};
