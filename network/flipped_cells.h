#pragma once

#include "network/plane_store.h"

#include <cstdint>
#include <random>

namespace hopfield {

// A uniform integer in [0, bound), by rejection: the standard distributions
// differ between libraries, and a seed must give the same cells everywhere.
std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound);

// The plane with `flips` distinct cells (0 to 64) negated, chosen by a partial
// Fisher-Yates shuffle over the neurons.
Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator);

}  // namespace hopfield
