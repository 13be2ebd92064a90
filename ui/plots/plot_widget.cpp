/*
 * Lets one paintPlot serve the screen and, through picture(), the copied and saved pictures.
 * figures() and figuresNote() supply the text that goes with them. Both are asked for when an
 * action is triggered, so a copy shows the plot as it then stands.
 */
#include "ui/plots/plot_widget.h"

#include "ui/export/delimited_text.h"
#include "ui/plots/plot_paper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>

PlotWidget::PlotWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copyAction = new QAction(tr("&Копировать"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    // Ctrl+C reaches only the plot with the focus, so several plots in a window don't compete for
    // it.
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &PlotWidget::copy);
    auto* saveAction = new QAction(tr("&Сохранить как…"), this);
    connect(saveAction, &QAction::triggered, this, [this] {
        const TableCells table = figures();
        savePictureThroughDialog(this, picture(), table.isEmpty() ? QString() : commaSeparated(table, figuresNote()));
    });
    addActions({copyAction, saveAction});
}

void PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPlot(painter);
    // Where the keyboard's focus is: on the screen only, never in a copy.
    if (hasFocus()) {
        painter.setPen(QPen(plot_paper::kInk, 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Half of the 2-pixel line falls on each side of the rectangle, so an inset of 1 keeps it
        // inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

Picture PlotWidget::picture() const
{
    // The paint function holds this, so the picture must not be painted once the widget is gone.
    return {size(), accessibleName(), accessibleDescription(), [this](QPainter& painter) { paintPlot(painter); }};
}

void PlotWidget::copy() const
{
    auto* content = new QMimeData;
    content->setImageData(pictureImage(picture()));
    const TableCells table = figures();
    content->setText(table.isEmpty() ? accessibleDescription() : tabSeparated(table, figuresNote()));
    QApplication::clipboard()->setMimeData(content);
}
