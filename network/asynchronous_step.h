#pragma once

#include "network/branch.h"
#include "network/plane_store.h"

#include <array>
#include <random>
#include <span>

namespace hopfield {

// The neurons in the order one asynchronous step updates them.
using NeuronOrder = std::array<int, kNeurons>;

// A uniformly random order of the neurons in `order`, by a Fisher-Yates
// shuffle drawn with uniformBelow, so that a seed gives the same order everywhere.
void shuffleNeurons(std::span<int> order, std::mt19937& generator);
NeuronOrder randomNeuronOrder(std::mt19937& generator);
// Neurons 0 to 63.
NeuronOrder sequentialNeuronOrder();

// One asynchronous update: the neurons take their new values one at a time
// in `order`, each from the field of the values already updated in this step,
// with the synchronous step's sum and sign rule. The result fills the output
// plane, and the step ends with the synchronous step's tests and moves.
Branch asynchronousStep(PlaneStore& planes, const WeightValues& weights, const NeuronOrder& order);

// As asynchronousStep, each neuron set by stochasticValue from its field
// times `fieldScale` at `temperature`, with one draw of `noise` each.
Branch stochasticStep(PlaneStore& planes, const WeightValues& weights, const NeuronOrder& order, double fieldScale,
                      double temperature, std::mt19937& noise);

}  // namespace hopfield
