#include "ui/weights_window/weight_colours.h"

#include <algorithm>
#include <cmath>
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

QColor of(std::int64_t weight, std::int64_t bound)
{
    return atShare(static_cast<double>(weight) / static_cast<double>(bound));
}

QColor atShare(double share)
{
    share = std::clamp(share, -1.0, 1.0);
    const QColor& end = share < 0 ? kNegative : kPositive;
    const double amount = share < 0 ? -share : share;
    return QColor(mixed(kZero.red(), end.red(), amount), mixed(kZero.green(), end.green(), amount),
                  mixed(kZero.blue(), end.blue(), amount));
}

std::int64_t boundOf(const hopfield::WeightMatrix& weights)
{
    std::int64_t bound = 1;
    for (const std::int32_t weight : weights.values())
        bound = std::max<std::int64_t>(bound, std::llabs(weight));
    return bound;
}

}  // namespace weight_colours
