/*
 * Reduces a batch's place to generator seeds through std::seed_seq, whose algorithm the standard
 * fixes, so equal places give equal seeds everywhere.
 */
#include "model/experiments/batch_seed.h"

#include <random>

namespace hopfield {

void batchSeeds(std::initializer_list<std::uint32_t> place, std::span<std::uint32_t> seeds)
{
    std::seed_seq sequence(place);
    sequence.generate(seeds.begin(), seeds.end());
}

std::uint32_t batchSeed(std::initializer_list<std::uint32_t> place)
{
    std::uint32_t seed = 0;
    batchSeeds(place, std::span(&seed, 1));
    return seed;
}

}  // namespace hopfield
