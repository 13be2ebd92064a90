#pragma once

#include "ui/export/table_cells.h"
#include "ui/plots/plot_picture.h"

#include <QWidget>

class QPainter;

// A small picture drawn with QPainter that a screen reader reads as text: it
// takes the keyboard's focus, which its frame shows, and its accessible
// description holds the figures it draws. It can be kept: Ctrl+C copies the
// picture with its figures as text, and the context menu offers that and
// "Сохранить как…", a PNG or SVG file. A plot that gives its figures as a
// table copies them as one, tab-separated, and saves them as CSV too.
class PlotWidget : public QWidget {
    Q_OBJECT

public:
    PlotWidget(const QString& name, QWidget* parent);

    // The plot as it stands, without the focus frame.
    Picture picture() const;
    void copy() const;

    // The figures drawn, the first row the headers, numbers as numbers, and
    // what made them, a comment line for each of its lines; none by default.
    virtual TableCells figures() const { return {}; }
    virtual QString figuresNote() const { return {}; }

protected:
    // Draws the plot at the widget's size on any painter: the screen, an
    // image or an SVG file.
    virtual void paintPlot(QPainter& painter) const = 0;
    void paintEvent(QPaintEvent* event) override;
};
