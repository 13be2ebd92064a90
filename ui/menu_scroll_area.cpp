#include "ui/menu_scroll_area.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>

MenuScrollArea::MenuScrollArea(QWidget* parent)
    : QScrollArea(parent)
    , menuBar_(new QMenuBar(this))
{
    // The desktop's own menu font, not the window's small one.
    menuBar_->setFont(QApplication::font("QMenuBar"));
    // F10 opens the first menu, as on the common desktops, since not every
    // style gives the menu bar to the Alt key. It is an action, so that the
    // windows beside this one can take it up too.
    openMenusAction_ = new QAction(tr("Открыть меню"), this);
    openMenusAction_->setObjectName(QStringLiteral("actionOpenMenus"));
    openMenusAction_->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenusAction_, &QAction::triggered, this, &MenuScrollArea::openMenus);
    addAction(openMenusAction_);
}

void MenuScrollArea::openMenus()
{
    if (menuBar_->actions().isEmpty())
        return;
    raise();
    activateWindow();
    menuBar_->setFocus(Qt::ShortcutFocusReason);
    menuBar_->setActiveAction(menuBar_->actions().constFirst());
}

int MenuScrollArea::menuBarHeight() const { return menuBar_->heightForWidth(qMax(width(), 1)); }

void MenuScrollArea::resizeEvent(QResizeEvent* event)
{
    // A narrow window wraps the bar onto more lines.
    const int height = menuBarHeight();
    menuBar_->setGeometry(0, 0, width(), height);
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    QScrollArea::resizeEvent(event);
}
