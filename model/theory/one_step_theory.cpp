#include "model/theory/one_step_theory.h"

#include <cmath>
#include <numbers>

namespace hopfield {

namespace {

// The chance that a sum of `terms` independent +1 or -1 terms falls below
// -signal, a tie at -signal counting half.
double crosstalkBeatsSignal(long long terms, long long signal)
{
    // The sum is 2K - terms with K binomial: below -signal where
    // K < (terms - signal) / 2.
    const long long gap = terms - signal;
    if (gap < 0) {
        return 0;
    }
    // With gap even K = gap / 2 is the tie; with gap odd the sum stays off
    // -signal and K < gap / 2 ends at gap / 2 rounded down.
    const bool tiePossible = gap % 2 == 0;
    const long long highest = gap / 2;
    const double n = static_cast<double>(terms);
    auto logChance = [&](long long k) {
        return std::lgamma(n + 1) - std::lgamma(static_cast<double>(k) + 1)
            - std::lgamma(n - static_cast<double>(k) + 1) - n * std::numbers::ln2;
    };
    double total = 0;
    double term = std::exp(logChance(highest));
    if (tiePossible) {
        total = term / 2;
        // The step to k - 1 multiplies by k / (terms - k + 1).
        term *= static_cast<double>(highest) / (n - static_cast<double>(highest) + 1);
    }
    // Below the mean each term is smaller than the one above it, so the sum
    // stops once the terms no longer change it.
    for (long long k = tiePossible ? highest - 1 : highest; k >= 0; --k) {
        total += term;
        if (term <= total * 1e-18) {
            break;
        }
        term *= static_cast<double>(k) / (n - static_cast<double>(k) + 1);
    }
    return total;
}

}  // namespace

double exactOneStepError(int neurons, int patterns, SelfConnections selfConnections)
{
    const long long others = neurons - 1;
    const long long terms = static_cast<long long>(patterns - 1) * others;
    const long long signal = others + (selfConnections == SelfConnections::Keep ? patterns : 0);
    return crosstalkBeatsSignal(terms, signal);
}

double gaussianOneStepError(int neurons, int patterns)
{
    return 0.5 * (1 - std::erf(std::sqrt(static_cast<double>(neurons) / (2.0 * patterns))));
}

double predictedStableShare(int neurons, int patterns, SelfConnections selfConnections)
{
    return std::exp(neurons * std::log1p(-exactOneStepError(neurons, patterns, selfConnections)));
}

double predictedOverlapAfterStep(double startOverlap, int neurons, int patterns)
{
    if (patterns == 1) {
        return startOverlap > 0 ? 1 : startOverlap < 0 ? -1 : 0;
    }
    return std::erf(startOverlap * std::sqrt(static_cast<double>(neurons) / (2.0 * (patterns - 1))));
}

}  // namespace hopfield
