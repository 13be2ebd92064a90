#include "network/weighted_update.h"

#include "network/vector_clones.h"

#include <array>
#include <cstdint>

namespace hopfield {

HOPFIELD_VECTOR_CLONES Plane weightedUpdate(const WeightValues& weights, const Plane& state)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::uint32_t, kNeurons> x;
    for (int n = 0; n < kNeurons; ++n)
        x[n] = static_cast<std::uint32_t>(state[columnOfNeuron(n)][rowOfNeuron(n)]);

    std::array<std::uint32_t, kNeurons> sums{};
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            sums[j] += static_cast<std::uint32_t>(weights[i * kNeurons + j]) * x[i];

    Plane output;
    for (int j = 0; j < kNeurons; ++j)
        output[columnOfNeuron(j)][rowOfNeuron(j)] = static_cast<std::int32_t>(sums[j]) < 0 ? kClear : kSet;
    return output;
}

}  // namespace hopfield
