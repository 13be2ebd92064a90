#include "network/hebbian_weights.h"

#include "network/vector_clones.h"

namespace hopfield {

HOPFIELD_VECTOR_CLONES void hebbianWeights(std::span<const Plane, kSamplePlanes> samples, WeightValues& weights)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::array<std::uint32_t, kNeurons>, kSamplePlanes> x;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            x[k][n] = static_cast<std::uint32_t>(samples[k][columnOfNeuron(n)][rowOfNeuron(n)]);

    // The rule is symmetric, so row j of the matrix, w(j, i), equals w(i, j).
    for (int j = 0; j < kNeurons; ++j) {
        std::array<std::uint32_t, kNeurons> row{};
        for (int k = 0; k < kSamplePlanes; ++k) {
            const std::uint32_t xj = x[k][j];
            for (int i = 0; i < kNeurons; ++i)
                row[i] += x[k][i] * xj;
        }
        row[j] = 0;
        for (int i = 0; i < kNeurons; ++i)
            weights[j * kNeurons + i] = static_cast<std::int32_t>(row[i]);
    }
}

}  // namespace hopfield
