/*
 * Gives a plot widget its accessible name and Tab focus, and repaints it when focus comes or goes.
 */
#include "ui/plot_widget.h"

PlotWidget::PlotWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}

void PlotWidget::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void PlotWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
