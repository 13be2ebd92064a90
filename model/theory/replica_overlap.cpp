#include "model/theory/replica_overlap.h"

#include <cmath>
#include <numbers>

namespace hopfield {

namespace {

double saddleSide(double y) { return std::erf(y) / y - 2 / std::sqrt(std::numbers::pi) * std::exp(-y * y); }

// Where saddleSide peaks, by golden-section search on a range that holds
// the peak (near y = 1.5) and on which the side has a single maximum.
double peakY()
{
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double low = 0.5;
    double high = 4;
    while (high - low > 1e-12) {
        const double left = high - golden * (high - low);
        const double right = low + golden * (high - low);
        if (saddleSide(left) < saddleSide(right)) {
            low = left;
        } else {
            high = right;
        }
    }
    return (low + high) / 2;
}

}  // namespace

double replicaCriticalLoad()
{
    const double peak = saddleSide(peakY());
    return peak * peak / 2;
}

double replicaOverlap(double load)
{
    if (load <= 0) {
        return 1;
    }
    const double target = std::sqrt(2 * load);
    double low = peakY();
    if (saddleSide(low) < target) {
        return 0;
    }
    // Past the peak the side falls towards 0. A root beyond y = 40 (a load
    // under 3e-4) ends the search at 40, where erf is 1 to the last digit as
    // it is at the root.
    double high = 40;
    while (high - low > 1e-13) {
        const double middle = (low + high) / 2;
        (saddleSide(middle) >= target ? low : high) = middle;
    }
    return std::erf((low + high) / 2);
}

}  // namespace hopfield
