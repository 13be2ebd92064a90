#pragma once

#include "network/learning_rule.h"
#include "network/plane_store.h"

#include <array>
#include <span>
#include <vector>

namespace hopfield {

// Real-valued neurons and patterns of any size: the smallest and largest
// networks the experiments build.
inline constexpr int kMinRealNeurons = 1;
inline constexpr int kMaxRealNeurons = 1024;

// `count` patterns of `neurons` cells each, pattern after pattern, every
// pattern in neuron order.
struct PatternRows {
    int neurons = 0;
    int count = 0;
    std::vector<double> cells;

    std::span<const double> pattern(int k) const
    {
        return std::span(cells).subspan(static_cast<std::size_t>(k) * neurons, static_cast<std::size_t>(neurons));
    }
};

// The planes' cells in neuron order, each as the value it holds.
PatternRows patternRowsOf(std::span<const Plane> planes);
using RealNeurons = std::array<double, kNeurons>;
RealNeurons neuronValuesOf(const Plane& plane);

// w(i, j) at i * neurons + j, each row on its own contiguous run.
struct RealWeights {
    int neurons = 0;
    std::vector<double> values;

    double at(int i, int j) const { return values[static_cast<std::size_t>(i) * neurons + j]; }
    std::span<const double> row(int i) const
    {
        return std::span(values).subspan(static_cast<std::size_t>(i) * neurons, static_cast<std::size_t>(neurons));
    }
    bool operator==(const RealWeights&) const = default;
};

// The rule's weights for the patterns, without the 1/N of the textbooks for
// Hebb and the covariance rule, so that Hebb gives the integer rule's values:
//   Hebb: w(i, j) = sum over the patterns of x(i) x(j);
//   Storkey: pattern by pattern, w(i, j) += (x(i) x(j) - x(i) h(j, i) - h(i, j) x(j)) / N
//     with h(i, j) = sum over k other than i and j of w(i, k) x(k);
//   projection: X X+, the orthogonal projection onto the span of the patterns;
//   covariance: w(i, j) = sum over the patterns of (x(i) - m)(x(j) - m), m
//     the mean of every cell of every pattern.
// The diagonal is then zeroed or kept. Throws std::invalid_argument for
// neurons outside kMinRealNeurons to kMaxRealNeurons.
RealWeights trainRealWeights(const PatternRows& patterns, const Training& training);

}  // namespace hopfield
