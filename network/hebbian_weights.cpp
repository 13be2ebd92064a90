#include "network/hebbian_weights.h"

#include "network/vector_clones.h"

#include <algorithm>

namespace hopfield {

namespace {

// Eight patterns at a time fit the registers of one pass over the matrix;
// more patterns add their products to what the passes before left, and a
// last pass of fewer takes zeros for the missing ones.
constexpr std::size_t kPatternsPerPass = 8;

}  // namespace

HOPFIELD_VECTOR_CLONES void hebbianWeights(std::span<const Plane> patterns, WeightValues& weights)
{
    if (patterns.empty())
        weights.fill(0);
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::array<std::uint32_t, kNeurons>, kPatternsPerPass> x;
    for (std::size_t first = 0; first < patterns.size(); first += kPatternsPerPass) {
        const std::size_t count = std::min(kPatternsPerPass, patterns.size() - first);
        for (std::size_t k = 0; k < count; ++k)
            for (int column = 0; column < kSide; ++column)
                for (int row = 0; row < kSide; ++row)
                    x[k][neuronAt(column, row)] = static_cast<std::uint32_t>(patterns[first + k][column][row]);
        for (std::size_t k = count; k < kPatternsPerPass; ++k)
            x[k].fill(0);
        // The rule is symmetric, so row j of the matrix, w(j, i), equals w(i, j).
        for (int j = 0; j < kNeurons; ++j) {
            std::array<std::uint32_t, kNeurons> row{};
            if (first > 0)
                for (int i = 0; i < kNeurons; ++i)
                    row[i] = static_cast<std::uint32_t>(weights[j * kNeurons + i]);
            for (std::size_t k = 0; k < kPatternsPerPass; ++k) {
                const std::uint32_t xj = x[k][j];
                for (int i = 0; i < kNeurons; ++i)
                    row[i] += x[k][i] * xj;
            }
            for (int i = 0; i < kNeurons; ++i)
                weights[j * kNeurons + i] = static_cast<std::int32_t>(row[i]);
        }
    }
    for (int j = 0; j < kNeurons; ++j)
        weights[j * kNeurons + j] = 0;
}

void keepHebbianDiagonal(std::span<const Plane> patterns, WeightValues& weights)
{
    std::array<std::uint32_t, kNeurons> diagonal{};
    for (const Plane& pattern : patterns)
        for (int n = 0; n < kNeurons; ++n) {
            const auto x = static_cast<std::uint32_t>(pattern[columnOfNeuron(n)][rowOfNeuron(n)]);
            diagonal[n] += x * x;
        }
    for (int n = 0; n < kNeurons; ++n)
        weights[n * kNeurons + n] = static_cast<std::int32_t>(diagonal[n]);
}

}  // namespace hopfield
