#pragma once

#include "network/plane_store.h"
#include "network/weight_matrix.h"

#include <cstdint>

namespace hopfield {

// The sum over i and j of w(i, j) * x(i) * x(j) under the integer weights,
// the diagonal included. In 64 bits no term or sum can overflow: 4096
// weights of at most 2^31 each.
std::int64_t weightedPairs(const WeightMatrix& weights, const Plane& state);

// E = -1/2 * weightedPairs for a state of +1 and -1 cells.
std::int64_t energy(const WeightMatrix& weights, const Plane& state);

}  // namespace hopfield
