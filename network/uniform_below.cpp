/*
 * Draws with a ready-made Bound where the table holds one.
 */
#include "network/uniform_below.h"

namespace hopfield {

std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound)
{
    // A bound of 0 picks the table's default entry and gives 0.
    return bound <= kNeurons ? drawBelow(generator, kNeuronBounds[bound]) : drawBelow(generator, Bound(bound));
}

}  // namespace hopfield
