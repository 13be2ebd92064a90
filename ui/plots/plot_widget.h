#pragma once

#include "ui/plots/plot_picture.h"

#include <QWidget>

class QPainter;

// A small picture drawn with QPainter that a screen reader reads as text: it
// takes the keyboard's focus, which its frame shows, and its accessible
// description holds the figures it draws. It can be kept: Ctrl+C copies the
// picture with its figures as text, and the context menu offers that and
// "Сохранить как…", a PNG or SVG file.
class PlotWidget : public QWidget {
    Q_OBJECT

public:
    PlotWidget(const QString& name, QWidget* parent);

    // The plot as it stands, without the focus frame.
    Picture picture() const;
    void copy() const;

protected:
    // Draws the plot at the widget's size on any painter: the screen, an
    // image or an SVG file.
    virtual void paintPlot(QPainter& painter) const = 0;
    void paintEvent(QPaintEvent* event) override;
};
