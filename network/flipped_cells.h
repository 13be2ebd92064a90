#pragma once

#include "network/mersenne_twister.h"
#include "network/plane_store.h"

#include <cstdint>
#include <random>

namespace hopfield {

// A uniform integer in [0, bound), by rejection: the standard distributions
// differ between libraries, and a seed must give the same cells everywhere.
std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound);

// `flips` distinct neurons (0 to 64), chosen by a partial Fisher-Yates shuffle
// over the neurons: bit n stands for neuron n. Both generators give the same
// cells for the same seed.
std::uint64_t flippedCellsMask(int flips, std::mt19937& generator);
std::uint64_t flippedCellsMask(int flips, MersenneTwister& generator);

// The plane with the neurons of `mask` negated.
Plane withCellsFlipped(const Plane& plane, std::uint64_t mask);

// The plane with `flips` distinct cells negated, those of flippedCellsMask.
Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator);

}  // namespace hopfield
