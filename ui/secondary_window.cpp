/*
 * Gives a window its title, the light palette and no say in when the application quits.
 */
#include "ui/secondary_window.h"

#include "ui/light_palette.h"

#include <QWidget>

void prepareWindow(QWidget* window, const QString& title)
{
    window->setWindowTitle(title);
    window->setPalette(lightPalette());
    window->setAttribute(Qt::WA_QuitOnClose, false);
}
