#pragma once

#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

// One line of a plot in the plot's own values, which a test can read as
// the plot draws it: a measurement or a theory's curve, named in the legend.
struct PlotCurve {
    QString name;
    QList<QPointF> points;
    QPen pen;
    // Each point marked with a dot, as a measurement is.
    bool dots = false;
};

// A value marked across the plot by an upright dotted line with its label.
struct PlotMark {
    double value = 0;
    QString label;
};

void drawCurve(QPainter& painter, const PlotAxes& axes, const PlotCurve& curve);

// The swatches and names from the top left of the legend down, one a line,
// and the room the legend takes beside the plot: the swatches and gaps at
// the lengths given, the same to both, by default those of the layout.
void drawLegend(QPainter& painter, const QPointF& topLeft, const QList<PlotCurve>& curves,
                const plot_paper::PlotLengths& lengths = plot_paper::PlotLengths());
qreal legendWidth(const QFontMetrics& metrics, const QList<PlotCurve>& curves,
                  const plot_paper::PlotLengths& lengths = plot_paper::PlotLengths());

// A plot of curves alone on the widget's paper: both axes from 0 to a round
// tick at or past the larger of `least` and the curves' points, the legend
// on the right and `empty`, when it gives a text, in the middle.
void drawCurvesPlot(QPainter& painter, const QWidget* widget, const QList<PlotCurve>& curves, const QPointF& least,
                    const QString& xTitle, const QString& yTitle, const QString& empty);

// Upright lines at the marks, labelled near the bottom: marks in pairs
// share a line of text, the lower labelled on its left, the higher on its
// right, each further pair a line higher.
void drawMarks(QPainter& painter, const PlotAxes& axes, const QRectF& area, QList<PlotMark> marks);
