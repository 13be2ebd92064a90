#!/usr/bin/python3
"""Reads the desktop program over AT-SPI, as a screen reader does. Runs on
the system's Python, which has the packaged AT-SPI bindings.

read_accessible.py table NAME      prints the rows and columns of the table
                                   of that accessible name, then its cells'
                                   names, one per line, row by row
read_accessible.py menus WINDOW [MENU]
                                   prints the menus of the menu bar among the
                                   children of that window, one per line, or
                                   the items of one of them with their
                                   shortcuts after a tab
read_accessible.py labels WINDOW  prints the text of every label showing in
                                   that window, one per line
read_accessible.py watch SECONDS [NAME...]
                                   prints "ready", then the new name of every
                                   object whose name changes, for that long
                                   or until every NAME has been printed
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def program():
    # The program joins the accessibility bus only once it has been started
    # by the first reader, so it may take a moment to appear.
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == "hopfield64":
                return application
        time.sleep(0.1)
    sys.exit("hopfield64 is not on the accessibility bus")


def find(accessible, name, role):
    if accessible.get_role() == role and accessible.get_name() == name:
        return accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        found = child and find(child, name, role)
        if found:
            return found
    return None


def print_table(name):
    table = find(program(), name, Atspi.Role.TABLE)
    if table is None:
        sys.exit(f"no table named {name}")
    rows, columns = table.get_n_rows(), table.get_n_columns()
    print(rows, columns)
    for row in range(rows):
        for column in range(columns):
            print(table.get_accessible_at(row, column).get_name())


def window_named(window_name):
    application = program()
    window = next((application.get_child_at_index(index) for index in range(application.get_child_count())
                   if application.get_child_at_index(index).get_name() == window_name), None)
    if window is None:
        sys.exit(f"no window {window_name}")
    return window


def print_labels(accessible):
    showing = accessible.get_state_set().contains(Atspi.StateType.SHOWING)
    if accessible.get_role() == Atspi.Role.LABEL and showing:
        print(accessible.get_name().replace("\n", " "))
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child:
            print_labels(child)


def print_menus(window_name, menu_name):
    window = window_named(window_name)
    children = [window.get_child_at_index(index) for index in range(window.get_child_count())]
    bar = next((child for child in children if child.get_role() == Atspi.Role.MENU_BAR), None)
    if bar is None:
        sys.exit(f"no menu bar among the children of {window_name}")
    menus = [bar.get_child_at_index(index) for index in range(bar.get_child_count())]
    if menu_name is None:
        for menu in menus:
            print(menu.get_name())
        return
    menu = next((menu for menu in menus if menu.get_name() == menu_name), None)
    if menu is None:
        sys.exit(f"no menu {menu_name}")
    # A menu of the bar holds its popup, which holds the items.
    popup = menu.get_child_at_index(0) if menu.get_child_count() == 1 else menu
    for index in range(popup.get_child_count()):
        item = popup.get_child_at_index(index)
        if item.get_role() == Atspi.Role.SEPARATOR:
            continue
        binding = Atspi.Action.get_key_binding(item, 0) if Atspi.Action.get_n_actions(item) > 0 else ""
        print(f"{item.get_name()}\t{binding}")


def watch(seconds, awaited):
    missing = set(awaited)

    def changed(event):
        name = event.source.get_name()
        print(name, flush=True)
        missing.discard(name)
        if awaited and not missing:
            Atspi.event_quit()

    listener = Atspi.EventListener.new(changed)
    listener.register("object:property-change:accessible-name")
    GLib.timeout_add(int(seconds * 1000), Atspi.event_quit)
    print("ready", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "table":
        print_table(sys.argv[2])
    elif len(sys.argv) in (3, 4) and sys.argv[1] == "menus":
        print_menus(sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None)
    elif len(sys.argv) == 3 and sys.argv[1] == "labels":
        print_labels(window_named(sys.argv[2]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "watch":
        watch(float(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)
