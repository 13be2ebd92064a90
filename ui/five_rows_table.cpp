#include "ui/five_rows_table.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kRowsToShow = 5;

}  // namespace

// The header is as high as its words once shown, which may be more than its hint.
QSize FiveRowsTable::minimumSizeHint() const
{
    const QHeaderView& header = *horizontalHeader();
    const int headerHeight = std::max(header.sizeHint().height(), header.height());
    const int height = headerHeight + kRowsToShow * verticalHeader()->defaultSectionSize()
        + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    return {QTableView::minimumSizeHint().width(), height};
}
