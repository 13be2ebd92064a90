#pragma once

#include "network/plane_store.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace hopfield {

// A plane of +1 and -1 cells as 64 bits, set where the cell is +1; empty when
// any cell holds another value. The bits follow the plane's bytes in memory,
// so their order depends on the machine: only counts of equal cells are taken
// from masks, and those do not depend on the order as long as every mask
// comes from here.
std::optional<std::uint64_t> signMask(const Plane& plane);

// The number of cells in which two sign planes agree, less the number in
// which they differ: their dot product as vectors of +1 and -1.
constexpr int overlap(std::uint64_t a, std::uint64_t b) { return kNeurons - 2 * std::popcount(a ^ b); }

}  // namespace hopfield
