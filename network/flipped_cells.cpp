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

std::uint64_t flippedCellsMask(int flips, std::mt19937& generator)
{
    std::array<int, kNeurons> neurons;
    std::iota(neurons.begin(), neurons.end(), 0);
    std::uint64_t mask = 0;
    for (int f = 0; f < flips; ++f) {
        const int pick = f + static_cast<int>(uniformBelow(generator, static_cast<std::uint32_t>(kNeurons - f)));
        std::swap(neurons[f], neurons[pick]);
        mask |= std::uint64_t{1} << neurons[f];
    }
    return mask;
}

Plane withCellsFlipped(const Plane& plane, std::uint64_t mask)
{
    Plane flipped = plane;
    for (int n = 0; n < kNeurons; ++n) {
        std::int32_t& cell = flipped[columnOfNeuron(n)][rowOfNeuron(n)];
        // Negated modulo 2^32: the smallest 32-bit value, which a sample file
        // may hold, stays itself rather than overflowing.
        if ((mask >> n & 1) != 0)
            cell = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(cell));
    }
    return flipped;
}

Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator)
{
    return withCellsFlipped(plane, flippedCellsMask(flips, generator));
}

}  // namespace hopfield
