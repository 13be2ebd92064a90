#include "ui/low_room_table.h"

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
    // A window opens at its least size, with the table on its tab, and is
    // placed for that; it takes its room from there.
    if (event->type() == QEvent::Hide && watched == &plots_ && below() && !plots_.window()->isVisible()) {
        layout_.removeWidget(&table_);
        plots_.addTab(&table_, tabText_);
    }
    // Once the layout has placed everything: a page shown for the first
    // time is resized before its layout has its own place.
    if (event->type() == QEvent::Resize && !arrangeQueued_) {
        arrangeQueued_ = true;
        QMetaObject::invokeMethod(this, &LowRoomTable::arrange, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The plots and the table are the last of their page's layout: the room
// they share, from the plots' top to the page's bottom, is the same
// whichever way they stand, so the choice settles at once. The table's own
// place is not yet laid out when it has just moved, nor the layout's when
// the presentation size has just changed its margins.
void LowRoomTable::arrange()
{
    arrangeQueued_ = false;
    const QWidget& page = *layout_.parentWidget();
    const int shared = page.contentsRect().bottom() - layout_.contentsMargins().bottom() + 1 - plots_.y();
    const bool roomBelow
        = shared >= plots_.minimumSizeHint().height() + layout_.spacing() + table_.minimumSizeHint().height();
    if (roomBelow == below())
        return;
    if (roomBelow) {
        plots_.removeTab(plots_.indexOf(&table_));
        layout_.addWidget(&table_, 1);
        table_.show();
    } else {
        layout_.removeWidget(&table_);
        plots_.addTab(&table_, tabText_);
    }
}
