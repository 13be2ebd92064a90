#pragma once

#include <QObject>
#include <QString>

class QBoxLayout;
class QTabWidget;
class QTableView;

// A table below the plots' tabs while the room left to both shows the
// plots and the table at their least sizes; in a lower room the
// table becomes one more of the plots' tabs, so that each keeps what it
// needs to be read.
class LowRoomTable : public QObject {
    Q_OBJECT

public:
    // The table starts as a tab, at the window's least size. `layout` is
    // the page's own, the plots its last item.
    LowRoomTable(QTabWidget& plots, QBoxLayout& layout, QTableView& table, const QString& tabText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the table is below the plots rather than on a tab.
    bool below() const;
    void arrange();

    QTabWidget& plots_;
    QBoxLayout& layout_;
    QTableView& table_;
    QString tabText_;
    bool arrangeQueued_ = false;
};
