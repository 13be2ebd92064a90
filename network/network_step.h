#pragma once

#include "network/plane_store.h"
#include "network/recognition_step.h"
#include "network/update_order.h"
#include "network/weight_matrix.h"

#include <array>

namespace hopfield {

// One press under whichever rule trained `weights` and whichever order
// `dynamics` names: the output plane is filled from the state plane, and the
// step ends with the synchronous step's tests and moves. The Hebbian
// weights take the integer paths (the synchronous one as recognitionStep,
// the others as asynchronousStep and stochasticStep); the other rules' real
// weights take realSynchronousUpdate and the ordered updates with the
// covariance rule's threshold. The random orders and the stochastic draws
// come from `generators`, one order a press.
Branch networkStep(PlaneStore& planes, const WeightMatrix& weights, const Dynamics& dynamics,
                   UpdateGenerators& generators);

// The synchronous update of `state` under the weights, the threshold of
// `dynamics` where the rule reads it: a state equal to it is a fixed point
// of every order but the stochastic one.
Plane synchronousOutput(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state);

// h(j) = sum over i of w(i, j) x(i) for every neuron j, in neuron order,
// under whichever rule trained `weights`: the Hebbian integers as
// localFields sums them, the other rules' real weights as they are.
using NetworkFields = std::array<double, kNeurons>;
NetworkFields networkFields(const WeightMatrix& weights, const Plane& state);

// E = -1/2 sum over i and j of w(i, j) x(i) x(j) + threshold * sum over i of
// x(i), the diagonal included, for a state of +1 and -1 cells.
double networkEnergy(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state);

}  // namespace hopfield
