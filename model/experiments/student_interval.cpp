#include "model/experiments/student_interval.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace hopfield {
namespace {

// P(|T| <= t) for `degrees` degrees of freedom, by the finite series in
// cos(theta), theta = atan(t / sqrt(degrees)), that an integer number of
// degrees gives (Abramowitz and Stegun 26.7.3 and 26.7.4).
double twoSidedProbability(double t, int degrees)
{
    const double theta = std::atan(t / std::sqrt(static_cast<double>(degrees)));
    const double c2 = std::cos(theta) * std::cos(theta);
    double term = 1;
    double sum = 1;
    if (degrees % 2 == 0) {
        for (int k = 2; k <= degrees - 2; k += 2) {
            term *= c2 * (k - 1) / k;
            sum += term;
        }
        return std::sin(theta) * sum;
    }
    if (degrees == 1)
        return 2 * theta / std::numbers::pi;
    for (int k = 3; k <= degrees - 2; k += 2) {
        term *= c2 * (k - 1) / k;
        sum += term;
    }
    return 2 / std::numbers::pi * (theta + std::sin(theta) * std::cos(theta) * sum);
}

}  // namespace

double studentQuantile95(int degrees)
{
    // Beyond this the series grows long, and the first terms of the
    // expansion in 1 / degrees are exact to far more digits than a mean of
    // random runs has.
    constexpr int kSeriesDegrees = 200;
    constexpr double z = 1.959963984540054;
    if (degrees > kSeriesDegrees) {
        const double d = degrees;
        const double z3 = z * z * z;
        const double z5 = z3 * z * z;
        return z + (z3 + z) / (4 * d) + (5 * z5 + 16 * z3 + 3 * z) / (96 * d * d);
    }
    // The probability rises with t: halve [0, 1000] until the ends meet.
    double low = 0;
    double high = 1000;
    for (int step = 0; step < 100; ++step) {
        const double middle = (low + high) / 2;
        (twoSidedProbability(middle, degrees) < 0.95 ? low : high) = middle;
    }
    return (low + high) / 2;
}

MeanInterval studentInterval(std::span<const double> values)
{
    const auto n = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    const double halfWidth
        = studentQuantile95(static_cast<int>(values.size()) - 1) * std::sqrt(squares / (n - 1)) / std::sqrt(n);
    return {mean, mean - halfWidth, mean + halfWidth};
}

}  // namespace hopfield
