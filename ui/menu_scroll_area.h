#pragma once

#include <QScrollArea>

class QAction;
class QMenuBar;

// A window that scrolls its client area under a menu bar. The bar sits above
// the viewport, so the client area keeps its size and places and
// the window grows by the bar's height.
class MenuScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit MenuScrollArea(QWidget* parent = nullptr);

    QMenuBar* menuBar() const { return menuBar_; }
    int menuBarHeight() const;
    // Brings the window to the front with its first menu open.
    void openMenus();
    QAction* openMenusAction() const { return openMenusAction_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenuBar* menuBar_;
    QAction* openMenusAction_ = nullptr;
};
