#pragma once

// Screen readers see each pattern grid as a table and find a window's menu
// bar among its children, through interfaces of the program's own that Qt
// asks its factories for. Installed once, before the first window is made.
void installAccessibleInterfaces();
