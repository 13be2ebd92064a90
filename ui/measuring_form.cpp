/*
 * Small builders for the forms of the measuring windows; they keep no state, and the widgets they
 * make belong to their Qt parents.
 */
#include "ui/measuring_form.h"

#include "ui/light_palette.h"
#include "ui/plots/plot_paper.h"

#include <QLabel>
#include <QSpinBox>
#include <QWidget>

namespace measuring_form {

void prepareWindow(QWidget* window, const QString& title)
{
    window->setWindowTitle(title);
    window->setPalette(lightPalette());
    window->setFont(plot_paper::readableFont(window));
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

QSpinBox* spinBox(QWidget* parent, int least, int most, int value)
{
    auto* box = new QSpinBox(parent);
    // The range comes first, because setValue() clamps to the range in force: under the default 0
    // to 99 a value of 500 would become 99.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

void name(std::initializer_list<std::pair<QWidget*, const char*>> widgets)
{
    for (const auto& [widget, name] : widgets)
        widget->setObjectName(QLatin1String(name));
}

}  // namespace measuring_form
