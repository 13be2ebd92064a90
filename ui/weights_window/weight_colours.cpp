#include "ui/weights_window/weight_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace weight_colours {
namespace {

// ColorBrewer's red-blue scale, safe for red-green colour blindness.
const QColor kNegative(33, 102, 172);
const QColor kZero(247, 247, 247);
const QColor kPositive(178, 24, 43);

// Rounded to the nearest, also where the colour falls from `from` to `to`.
int mixed(int from, int to, double share) { return from + static_cast<int>(std::lround((to - from) * share)); }

}  // namespace

QColor of(double weight, double bound) { return atShare(weight / bound); }

QColor atShare(double share)
{
    share = std::clamp(share, -1.0, 1.0);
    const QColor& end = share < 0 ? kNegative : kPositive;
    const double amount = share < 0 ? -share : share;
    return QColor(mixed(kZero.red(), end.red(), amount), mixed(kZero.green(), end.green(), amount),
                  mixed(kZero.blue(), end.blue(), amount));
}

double boundOf(const hopfield::WeightMatrix& weights)
{
    if (const auto& real = weights.realWeights()) {
        double bound = 0;
        for (int i = 0; i < hopfield::kNeurons; ++i)
            for (int j = 0; j < hopfield::kNeurons; ++j)
                bound = std::max(bound, std::abs(real->at(i, j)));
        return bound > 0 ? bound : 1;
    }
    std::int64_t bound = 1;
    for (const std::int32_t weight : weights.values())
        bound = std::max<std::int64_t>(bound, std::llabs(weight));
    return static_cast<double>(bound);
}

QString boundText(double bound)
{
    // Every Hebbian bound, up to 2^31, is exact as a double.
    if (bound == std::floor(bound))
        return QString::number(static_cast<long long>(bound));
    return QString::number(bound, 'g', 3);
}

}  // namespace weight_colours
