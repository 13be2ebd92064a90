/*
 * Presents a MenuScrollArea to assistive tools with its menu bar as the first child. The factory
 * wraps such windows alone, and the count, lookup and index functions all go through one freshly
 * built child list, so they agree on the order while the scroll bars stay as they are.
 */
#include "ui/menu_scroll_area_accessible.h"

#include "ui/menu_scroll_area.h"

#include <QMenuBar>
#include <QScrollBar>

MenuScrollAreaAccessible::MenuScrollAreaAccessible(MenuScrollArea* window)
    : QAccessibleWidget(window, window->isWindow() ? QAccessible::Window : QAccessible::Client)
{
}

QAccessibleInterface* MenuScrollAreaAccessible::create(const QString&, QObject* object)
{
    // A null result tells Qt that this factory does not handle the object, so it goes on to
    // others.
    if (auto* window = qobject_cast<MenuScrollArea*>(object))
        return new MenuScrollAreaAccessible(window);
    return nullptr;
}

// The scroll bars' own widgets, not the containers that Qt keeps them in,
// as Qt's interface of a scroll area names them.
QWidgetList MenuScrollAreaAccessible::children() const
{
    // The cast holds because the constructor accepts nothing but a MenuScrollArea.
    const auto* window = static_cast<const MenuScrollArea*>(widget());
    QWidgetList list{window->menuBar(), window->viewport()};
    for (QScrollBar* bar : {window->horizontalScrollBar(), window->verticalScrollBar()})
        if (bar->isVisible())
            list.append(bar);
    return list;
}

int MenuScrollAreaAccessible::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* MenuScrollAreaAccessible::child(int index) const
{
    const QWidgetList list = children();
    if (index < 0 || index >= list.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int MenuScrollAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // An object that is not a widget casts to null, which is not in the list, so the result is -1.
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
}
