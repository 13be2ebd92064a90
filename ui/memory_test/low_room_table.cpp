/*
 * Moves one table between a tab of the plots and a place of its own below them, choosing anew
 * whenever either is resized; where the table stands is read from the tabs, not kept in a flag.
 */
#include "ui/memory_test/low_room_table.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTabWidget>
#include <QTableView>

LowRoomTable::LowRoomTable(QTabWidget& plots, QBoxLayout& layout, QTableView& table, const QString& tabText)
    : QObject(&plots)
    , plots_(plots)
    , layout_(layout)
    , table_(table)
    , tabText_(tabText)
{
    plots_.addTab(&table_, tabText_);
    plots_.installEventFilter(this);
    table_.installEventFilter(this);
}

bool LowRoomTable::below() const { return plots_.indexOf(&table_) < 0; }

bool LowRoomTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        arrange();
    return QObject::eventFilter(watched, event);
}

// The room the plots and the table share is the same whichever way they
// stand, so the choice settles at once.
void LowRoomTable::arrange()
{
    // QRect's bottom is y + height - 1, hence the 1: plots at y = 100 and a table at 500, 200
    // high, share 600.
    const int shared = below() ? table_.geometry().bottom() + 1 - plots_.y() : plots_.height();
    const bool roomBelow
        = shared >= plots_.minimumSizeHint().height() + layout_.spacing() + table_.minimumSizeHint().height();
    if (roomBelow == below())
        return;
    if (roomBelow) {
        plots_.removeTab(plots_.indexOf(&table_));
        layout_.addWidget(&table_, 1);
        // A page taken off a tab widget may be left hidden, and the layout does not show it.
        table_.show();
    } else {
        layout_.removeWidget(&table_);
        plots_.addTab(&table_, tabText_);
    }
}
