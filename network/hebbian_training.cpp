/*
 * Sums the outer products of the patterns into a weight matrix. Each pattern is first reordered
 * from columns and rows into neuron order, so that the product loops run over flat arrays.
 */
#include "network/hebbian_training.h"

#include "network/vector_clones.h"

#include <cstdint>

namespace hopfield {

HOPFIELD_VECTOR_CLONES WeightValues hebbianWeights(std::span<const Plane> patterns)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::uint32_t, WeightMatrix::kSize> sums{};
    for (const Plane& pattern : patterns) {
        std::array<std::uint32_t, kNeurons> x;
        for (int n = 0; n < kNeurons; ++n)
            x[n] = static_cast<std::uint32_t>(pattern[columnOfNeuron(n)][rowOfNeuron(n)]);
        for (int i = 0; i < kNeurons; ++i)
            for (int j = 0; j < kNeurons; ++j)
                sums[i * kNeurons + j] += x[i] * x[j];
    }
    WeightValues weights;
    // The sums also gathered x(i) * x(i) on the diagonal, which is dropped here; an empty span
    // leaves every weight 0.
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            weights[i * kNeurons + j] = i == j ? 0 : static_cast<std::int32_t>(sums[i * kNeurons + j]);
    return weights;
}

}  // namespace hopfield
