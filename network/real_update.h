#pragma once

#include "network/real_weights.h"

#include <random>
#include <span>

namespace hopfield {

// Updates of a state of +1 and -1 in neuron order under real weights,
// symmetric to the last bit as every rule makes them, so that row j is
// column j. Neuron j's field is h(j) = sum over i of w(j, i) x(i), the
// diagonal term included, and a field below `threshold` clears the neuron,
// any other sets it.
// Every neuron from the same state.
void realSynchronousUpdate(const RealWeights& weights, double threshold, std::span<const double> state,
                           std::span<double> output);

// The neurons one at a time in `order`, each from the values updated before it.
void realOrderedUpdate(const RealWeights& weights, double threshold, std::span<const int> order,
                       std::span<double> state);

// As realOrderedUpdate, each neuron set by stochasticValue from (h(j) -
// threshold) * fieldScale at `temperature`, with one draw of `noise` each.
struct StochasticUpdate {
    double threshold = 0;
    double fieldScale = 1;
    double temperature = 1;
};
void realStochasticUpdate(const RealWeights& weights, const StochasticUpdate& update, std::span<const int> order,
                          std::mt19937& noise, std::span<double> state);

// E = -1/2 sum over i and j of w(i, j) x(i) x(j) + threshold * sum over i of x(i).
double realEnergy(const RealWeights& weights, double threshold, std::span<const double> state);

}  // namespace hopfield
