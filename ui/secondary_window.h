#pragma once

#include <QString>

class QWidget;

// A window beside the main window, on the program's light palette: closing
// the main window ends the program even while this one is open.
void prepareWindow(QWidget* window, const QString& title);
