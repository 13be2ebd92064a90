#pragma once

#include "network/plane_store.h"

#include <span>

namespace hopfield {

// The Hebbian outer-product rule over any patterns and any values: w(i, j) =
// the sum over the patterns k of x_k(i) * x_k(j) for i != j, and 0 on the
// diagonal, with the products and sums wrapping around in 32 bits.
void hebbianWeights(std::span<const Plane> patterns, WeightValues& weights);

// Puts back the diagonal that the rule gives before it is zeroed: w(i, i) =
// the sum over the patterns of x_k(i)^2, wrapping around as the rest.
void keepHebbianDiagonal(std::span<const Plane> patterns, WeightValues& weights);

inline WeightValues hebbianWeights(std::span<const Plane> patterns)
{
    WeightValues weights;
    hebbianWeights(patterns, weights);
    return weights;
}

}  // namespace hopfield
