#pragma once

#include "model/memory/run_trace.h"
#include "ui/plots/plot_axes.h"

#include <QList>
#include <QString>

#include <deque>

// The x axis that the run's plots share: the presses of the current run,
// press 0 being the drawing before the first.
namespace press_axis {

// "рисунок", "шаг 3", or "после конца" for a press the run did not count.
QString pressName(const hopfield::RunPoint& point);
// The first press shown and the last, at least one apart.
int firstPress(const std::deque<hopfield::RunPoint>& points);
int lastPress(const std::deque<hopfield::RunPoint>& points);
// Ticks at the drawing and the counted presses, as the main window numbers
// them, at most about ten.
QList<PlotTick> ticks(const std::deque<hopfield::RunPoint>& points);
// "нажатие"
QString title();
// What a plot of the run says before the first press, to a screen reader
// and on its paper.
QString noPresses();
QString pressPrompt();

}  // namespace press_axis
