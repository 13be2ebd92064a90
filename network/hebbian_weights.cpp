#include "network/hebbian_weights.h"

#include "network/vector_clones.h"

namespace hopfield {

HOPFIELD_VECTOR_CLONES void hebbianWeights(std::span<const Plane, kSamplePlanes> samples, WeightValues& weights)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::array<std::uint32_t, kNeurons>, kSamplePlanes> x;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int column = 0; column < kSide; ++column)
            for (int row = 0; row < kSide; ++row)
                x[k][neuronAt(column, row)] = static_cast<std::uint32_t>(samples[k][column][row]);

    // The rule is symmetric, so row j of the matrix, w(j, i), equals w(i, j).
    for (int j = 0; j < kNeurons; ++j) {
        std::array<std::uint32_t, kNeurons> row{};
        for (int k = 0; k < kSamplePlanes; ++k) {
            const std::uint32_t xj = x[k][j];
            for (int i = 0; i < kNeurons; ++i)
                row[i] += x[k][i] * xj;
        }
        for (int i = 0; i < kNeurons; ++i)
            weights[j * kNeurons + i] = static_cast<std::int32_t>(row[i]);
        weights[j * kNeurons + j] = 0;
    }
}

}  // namespace hopfield
