#pragma once

class QWidget;

// The least height at which a window reads when it is `width` wide (both
// outer, with the frame the window manager adds). Where the window's whole
// content is one set of tab pages whose rows go on in further lines in a
// narrow window, it is the highest page's at that width with the tabs' bar
// and frame; otherwise the window's least height whatever its width.
int leastHeightAt(const QWidget& window, int width);

// A window whose rows go on in further lines may be as narrow as they
// allow, and no lower than it reads with every row in one line: placed
// beside the main window, it is given the height it needs for its width.
void setLeastSizeOfRows(QWidget& window);
