#include "ui/plots/plot_widget.h"

PlotWidget::PlotWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}
