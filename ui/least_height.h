#pragma once

class QWidget;

// The least height at which a window reads when it is `width` wide (both
// outer, with the frame the window manager adds). Where the window's whole
// content is one set of tab pages whose rows go on in further lines in a
// narrow window, it is the highest page's at that width with the tabs' bar
// and frame; otherwise the window's least height whatever its width.
int leastHeightAt(const QWidget& window, int width);
