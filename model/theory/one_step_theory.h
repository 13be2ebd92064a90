#pragma once

#include "network/learning_rule.h"

namespace hopfield {

// What one synchronous step from a stored pattern does, by theory, in a
// network of `neurons` trained by the Hebbian rule on `patterns` random
// patterns whose cells are +1 or -1 with even odds.

// The exact chance that the step flips a given neuron. Its field, times its
// own value, is the signal plus a crosstalk of (p - 1)(N - 1) independent
// terms +1 or -1, a binomial sum; a field of exactly 0 gives +1, so a tie
// flips only the neurons that held -1, half of them. Needs neurons >= 2 and
// patterns >= 1. A kept weight of a neuron to itself, p under the Hebbian
// rule, adds to the signal that holds it: N - 1 + p beside N - 1.
double exactOneStepError(int neurons, int patterns, SelfConnections selfConnections = SelfConnections::Zero);

// The crosstalk taken as normal with the binomial's variance, the signal as
// N and the variance as N p: 1/2 (1 - erf(sqrt(N / 2p))).
double gaussianOneStepError(int neurons, int patterns);

// The share of stored patterns that the step leaves as they are, taking the
// neurons as independent: (1 - P_err)^N with the exact P_err.
double predictedStableShare(int neurons, int patterns, SelfConnections selfConnections = SelfConnections::Zero);

// The overlap with a stored pattern after one step from a state at overlap
// `startOverlap` with it: erf(m0 sqrt(N / (2 (p - 1)))); without crosstalk
// (one pattern) the step reaches the pattern, or its inverse, at once.
double predictedOverlapAfterStep(double startOverlap, int neurons, int patterns);

}  // namespace hopfield
