/*
 * Trains a square matrix of doubles from patterns and converts planes into the neuron order that
 * training and the real updates use. Training checks the size, starts from a zero matrix, lets the
 * chosen rule add its part and finally clears the diagonal if asked. Hebb and covariance share one
 * outer-product loop and differ only in the mean subtracted.
 */
#include "network/real_weights.h"

#include "network/projection_weights.h"
#include "network/real_loops.h"
#include "network/storkey_weights.h"
#include "network/vector_clones.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

// Adds the outer product of each pattern less `mean` with itself: row i
// gains (x(i) - m) times the whole centred pattern, a loop without a
// dependence between its steps.
HOPFIELD_VECTOR_CLONES void addOuterProducts(const PatternRows& patterns, double mean, RealWeights& weights)
{
    const auto n = static_cast<std::size_t>(weights.neurons);
    std::vector<double> centred(n);
    for (int k = 0; k < patterns.count; ++k) {
        const std::span<const double> x = patterns.pattern(k);
        for (std::size_t i = 0; i < n; ++i)
            centred[i] = x[i] - mean;
        for (std::size_t i = 0; i < n; ++i) {
            double* row = weights.values.data() + i * n;
            const double xi = centred[i];
            // Swapping i and j gives the same products in the same pattern order, so the matrix
            // stays symmetric to the last bit, which the ordered updates need to read row j as
            // column j.
            for (std::size_t j = 0; j < n; ++j)
                row[j] += xi * centred[j];
        }
    }
}

// One mean over all patterns, not one per neuron: six cells of +1 and two of -1 give 0.5, which
// centres them to 0.5 and -1.5. An empty set gives 0 rather than 0 / 0.
double meanCell(const PatternRows& patterns)
{
    if (patterns.cells.empty())
        return 0;
    return std::accumulate(patterns.cells.begin(), patterns.cells.end(), 0.0)
        / static_cast<double>(patterns.cells.size());
}

}  // namespace

PatternRows patternRowsOf(std::span<const Plane> planes)
{
    PatternRows rows{kNeurons, static_cast<int>(planes.size()), {}};
    rows.cells.reserve(planes.size() * kNeurons);
    for (const Plane& plane : planes)
        for (int n = 0; n < kNeurons; ++n)
            rows.cells.push_back(plane[columnOfNeuron(n)][rowOfNeuron(n)]);
    return rows;
}

RealNeurons neuronValuesOf(const Plane& plane)
{
    RealNeurons values;
    for (int n = 0; n < kNeurons; ++n)
        values[n] = plane[columnOfNeuron(n)][rowOfNeuron(n)];
    return values;
}

RealWeights trainRealWeights(const PatternRows& patterns, const Training& training)
{
    if (patterns.neurons < kMinRealNeurons || patterns.neurons > kMaxRealNeurons)
        throw std::invalid_argument("neurons must lie between " + std::to_string(kMinRealNeurons) + " and "
                                    + std::to_string(kMaxRealNeurons));
    const auto n = static_cast<std::size_t>(patterns.neurons);
    RealWeights weights{patterns.neurons, std::vector<double>(n * n, 0.0)};
    switch (training.rule) {
    case LearningRule::Hebb: addOuterProducts(patterns, 0, weights); break;
    case LearningRule::Storkey: addStorkeyWeights(patterns, weights); break;
    case LearningRule::Projection: addProjectionWeights(patterns, weights); break;
    case LearningRule::Covariance: addOuterProducts(patterns, meanCell(patterns), weights); break;
    }
    // Must follow the rule, which would otherwise fill the diagonal again: Hebb with three
    // patterns of +1 and -1 leaves 3 in each diagonal entry.
    if (training.selfConnections == SelfConnections::Zero)
        for (std::size_t i = 0; i < n; ++i)
            weights.values[i * n + i] = 0;
    return weights;
}

}  // namespace hopfield
