#include "ui/trace_window/energy_text.h"

#include <cmath>

namespace {

constexpr int kDecimals = 3;
constexpr double kSteps = 1000;  // in one unit, at kDecimals

}  // namespace

QString energyText(double energy, hopfield::LearningRule rule)
{
    if (rule == hopfield::LearningRule::Hebb)
        return QString::number(static_cast<qint64>(energy));
    // Rounding a tiny negative value would print "-0.000".
    const double shown = std::round(energy * kSteps) / kSteps;
    return QString::number(shown == 0 ? 0.0 : shown, 'f', kDecimals);
}
