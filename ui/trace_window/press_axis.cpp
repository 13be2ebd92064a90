/*
 * Derives the shared press axis from the run's points: its range, its ticks and its words. The
 * points must be in press order, and the range and tick functions need at least one, since they
 * read the front and back directly; the plots handle an empty run before calling them.
 */
#include "ui/trace_window/press_axis.h"

#include <QCoreApplication>

#include <algorithm>

namespace press_axis {
namespace {

constexpr int kMostTicks = 10;

QString drawingName() { return QCoreApplication::translate("PressAxis", "рисунок"); }

}  // namespace

QString pressName(const hopfield::RunPoint& point)
{
    if (!point.counted)
        return QCoreApplication::translate("PressAxis", "после конца");
    return point.press == 0 ? drawingName() : QCoreApplication::translate("PressAxis", "шаг %1").arg(point.press);
}

int firstPress(const std::deque<hopfield::RunPoint>& points) { return points.front().press; }

int lastPress(const std::deque<hopfield::RunPoint>& points)
{
    // A run with the drawing alone, press 0, ends at 1, so the axis has a width.
    return std::max(points.back().press, firstPress(points) + 1);
}

QList<PlotTick> ticks(const std::deque<hopfield::RunPoint>& points)
{
    const int first = firstPress(points);
    // The number of presses divided by kMostTicks, rounded up: presses 0 to 9 give (9 + 10) / 10 =
    // 1, presses 0 to 10 give 2 and ticks at 0, 2, 4 and so on.
    const int step = std::max(1, (lastPress(points) - first + kMostTicks) / kMostTicks);
    QList<PlotTick> ticks;
    for (const hopfield::RunPoint& point : points)
        if (point.counted && (point.press - first) % step == 0)
            ticks.append(
                {static_cast<double>(point.press), point.press == 0 ? drawingName() : QString::number(point.press)});
    return ticks;
}

QString title() { return QCoreApplication::translate("PressAxis", "нажатие"); }

QString noPresses() { return QCoreApplication::translate("PressAxis", "Нажатий ещё не было."); }

QString pressPrompt() { return QCoreApplication::translate("PressAxis", "Нажмите «Распознать»"); }

}  // namespace press_axis
