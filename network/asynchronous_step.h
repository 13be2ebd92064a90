#pragma once

#include "network/branch.h"
#include "network/plane_store.h"

#include <array>
#include <random>

namespace hopfield {

// The neurons in the order one asynchronous step updates them.
using NeuronOrder = std::array<int, kNeurons>;

// A uniformly random order of the 64 neurons, by a Fisher-Yates shuffle
// drawn with uniformBelow, so that a seed gives the same order everywhere.
NeuronOrder randomNeuronOrder(std::mt19937& generator);

// One asynchronous update: the neurons take their new values one at a time
// in `order`, each from the field of the values already updated in this step,
// with the synchronous step's sum and sign rule. The result fills the output
// plane, and the step ends with the synchronous step's tests and moves.
Branch asynchronousStep(PlaneStore& planes, const WeightValues& weights, const NeuronOrder& order);

}  // namespace hopfield
