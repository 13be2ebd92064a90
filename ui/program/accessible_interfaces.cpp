/*
 * Registers two accessibility factories with Qt from a static's initialiser, so that repeated
 * calls still install each of them once.
 */
#include "ui/program/accessible_interfaces.h"

#include "ui/main_window/pattern_grid_accessible.h"
#include "ui/menu_scroll_area_accessible.h"

#include <QAccessible>

void installAccessibleInterfaces()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&PatternGridAccessible::create);
        QAccessible::installFactory(&MenuScrollAreaAccessible::create);
        return true;
    }();
}
