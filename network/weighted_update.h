#pragma once

#include "network/plane_store.h"

namespace hopfield {

// The synchronous update of any state under any weights: neuron j receives
// the sum over i of w(i, j) * x(i), the products and sums wrapping around in
// 32 bits, and is set where that sum is 0 or more.
void weightedUpdate(const WeightValues& weights, const Plane& state, Plane& output);

}  // namespace hopfield
