#include "ui/trace_window/weighted_sum_text.h"

#include <cmath>

namespace {

constexpr int kDecimals = 3;
constexpr double kSteps = 1000;  // in one unit, at kDecimals

}  // namespace

QString weightedSumText(double sum, hopfield::LearningRule rule)
{
    if (rule == hopfield::LearningRule::Hebb)
        return QString::number(static_cast<qint64>(sum));
    // Rounding a tiny negative value would print "-0.000".
    const double shown = std::round(sum * kSteps) / kSteps;
    return QString::number(shown == 0 ? 0.0 : shown, 'f', kDecimals);
}
