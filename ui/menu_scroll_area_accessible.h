#pragma once

#include <QAccessibleWidget>

class MenuScrollArea;

// A window with a menu bar over a scrolling client area, as a screen reader
// sees it: a window whose children are the menu bar first, then the client
// area and the scroll bars. Qt's own interface of a scroll area names only
// the viewport and the scroll bars, so the menus would be out of reach.
class MenuScrollAreaAccessible : public QAccessibleWidget {
public:
    explicit MenuScrollAreaAccessible(MenuScrollArea* window);

    // The factory that Qt asks for the interface of every object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList children() const;
};
