#!/usr/bin/python3
"""Reads the desktop program over AT-SPI, as a screen reader does. Runs on
the system's Python, which has the packaged AT-SPI bindings.

read_accessible.py table NAME      prints the rows and columns of the table
                                   of that accessible name, then its cells'
                                   names, one per line, row by row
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
    elif len(sys.argv) >= 3 and sys.argv[1] == "watch":
        watch(float(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)
