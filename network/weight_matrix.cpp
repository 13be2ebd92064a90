#include "network/weight_matrix.h"

#include "network/vector_clones.h"

namespace hopfield {

std::string WeightMatrix::text(int i, int j) const { return trained_ ? std::to_string(at(i, j)) : std::string(); }

HOPFIELD_VECTOR_CLONES void WeightMatrix::train(const PlaneStore& planes)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::array<std::uint32_t, kNeurons>, kSamplePlanes> samples;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            samples[k][n] = static_cast<std::uint32_t>(planes.neuron(k, n));

    // The rule is symmetric, so row j of the matrix, w(j, i), equals w(i, j).
    for (int j = 0; j < kNeurons; ++j) {
        std::array<std::uint32_t, kNeurons> row{};
        for (int k = 0; k < kSamplePlanes; ++k) {
            const std::uint32_t xj = samples[k][j];
            for (int i = 0; i < kNeurons; ++i)
                row[i] += samples[k][i] * xj;
        }
        row[j] = 0;
        for (int i = 0; i < kNeurons; ++i)
            weights_[j * kNeurons + i] = static_cast<std::int32_t>(row[i]);
    }
    trained_ = true;
}

}  // namespace hopfield
