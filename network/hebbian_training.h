#pragma once

#include "network/plane_store.h"
#include "network/weight_values.h"

#include <span>

namespace hopfield {

// The Hebbian outer-product rule of WeightMatrix::train over any number of
// patterns: w(i, j) = sum over the patterns of x(i) * x(j) for i != j and
// w(i, i) = 0, in 32 bits, wrapping.
WeightValues hebbianWeights(std::span<const Plane> patterns);

}  // namespace hopfield
