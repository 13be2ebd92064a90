#include "network/recognition_step.h"

#include "network/vector_clones.h"

#include <array>
#include <cstdint>

namespace hopfield {
namespace {

HOPFIELD_VECTOR_CLONES void updateOutput(PlaneStore& planes, const WeightMatrix& weights)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::uint32_t, kNeurons> state;
    for (int n = 0; n < kNeurons; ++n)
        state[n] = static_cast<std::uint32_t>(planes.neuron(kStatePlane, n));

    const auto& w = weights.values();
    std::array<std::uint32_t, kNeurons> sums{};
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            sums[j] += static_cast<std::uint32_t>(w[i * kNeurons + j]) * state[i];

    for (int j = 0; j < kNeurons; ++j) {
        const bool negative = static_cast<std::int32_t>(sums[j]) < 0;
        planes.setCell(kOutputPlane, columnOfNeuron(j), rowOfNeuron(j), negative ? kClear : kSet);
    }
}

}  // namespace

Branch recognitionStep(PlaneStore& planes, const WeightMatrix& weights)
{
    updateOutput(planes, weights);
    if (planes.countEqualCells(kOutputPlane, kLastOutputPlane) == kNeurons)
        return Branch::ExactMatch;
    if (planes.countEqualCells(kOutputPlane, kEarlierOutputPlane) == kNeurons)
        return Branch::Cycle;
    planes.copy(kOutputPlane, kStatePlane);
    planes.copy(kLastOutputPlane, kEarlierOutputPlane);
    planes.copy(kStatePlane, kLastOutputPlane);
    return Branch::Advance;
}

}  // namespace hopfield
