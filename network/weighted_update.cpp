#include "network/weighted_update.h"

#include "network/vector_clones.h"

#include <array>
#include <cstdint>

namespace hopfield {

HOPFIELD_VECTOR_CLONES void weightedUpdate(const WeightValues& weights, const Plane& state, Plane& output)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined
    // behaviour. The rows of weights are taken in the state's memory order,
    // column after column, so the state is read as it lies; and a column's
    // eight rows at a time, so that the sums stay in registers while they are
    // read rather than going to memory and back after every row.
    std::array<std::uint32_t, kNeurons> sums{};
    for (int column = 0; column < kSide; ++column) {
        for (int j = 0; j < kNeurons; ++j) {
            std::uint32_t sum = sums[j];
            for (int row = 0; row < kSide; ++row)
                sum += static_cast<std::uint32_t>(weights[neuronAt(column, row) * kNeurons + j])
                    * static_cast<std::uint32_t>(state[column][row]);
            sums[j] = sum;
        }
    }

    std::array<std::int32_t, kNeurons> outputs;
    for (int j = 0; j < kNeurons; ++j)
        outputs[j] = static_cast<std::int32_t>(sums[j]) < 0 ? kClear : kSet;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            output[column][row] = outputs[neuronAt(column, row)];
}

}  // namespace hopfield
