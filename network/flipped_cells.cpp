#include "network/flipped_cells.h"

#include <numeric>
#include <utility>

namespace hopfield {

std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound)
{
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
    for (;;) {
        const std::uint32_t draw = generator();
        if (draw >= limit)
            return draw % bound;
    }
}

Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator)
{
    std::array<int, kNeurons> neurons;
    std::iota(neurons.begin(), neurons.end(), 0);
    Plane flipped = plane;
    for (int f = 0; f < flips; ++f) {
        const int pick = f + static_cast<int>(uniformBelow(generator, static_cast<std::uint32_t>(kNeurons - f)));
        std::swap(neurons[f], neurons[pick]);
        std::int32_t& cell = flipped[columnOfNeuron(neurons[f])][rowOfNeuron(neurons[f])];
        cell = -cell;
    }
    return flipped;
}

}  // namespace hopfield
