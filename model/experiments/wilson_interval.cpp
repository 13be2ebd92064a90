/*
 * Computes the 95 % Wilson score interval in closed form, as a centre drawn towards one half and a
 * half-width on either side.
 */
#include "model/experiments/wilson_interval.h"

#include <algorithm>
#include <cmath>

namespace hopfield {

ShareInterval wilsonInterval(int successes, int trials)
{
    constexpr double kZ = 1.959963984540054;  // the 97.5 % point of the normal distribution
    const double n = trials;
    const double share = successes / n;
    const double z2n = kZ * kZ / n;
    const double centre = (share + z2n / 2) / (1 + z2n);
    const double halfWidth = kZ / (1 + z2n) * std::sqrt(share * (1 - share) / n + z2n / (4 * n));
    // Rounding can carry an end slightly past 0 or 1, so both are clamped.
    return {std::max(0.0, centre - halfWidth), std::min(1.0, centre + halfWidth)};
}

}  // namespace hopfield
