#pragma once

#include "network/plane_store.h"
#include "network/sign_samples.h"

namespace hopfield {

// The synchronous update of a state of +1 and -1 under the Hebbian weights of
// samples of +1 and -1, without reading the weights. With w(i, j) the sum
// over the samples s of x_s(i) * x_s(j) for i != j and 0 on the diagonal, the
// sum that neuron j receives is
//   sum over s of x_s(j) * (sum over all i of x_s(i) * x(i)) - sum over s of x_s(j)^2 * x(j)
//   = sum over s of x_s(j) * m_s - (number of samples) * x(j),
// where m_s, the overlap of sample s with the state, lies between -64 and 64:
// 8 overlaps and 64 sums of 8 terms in place of 4,096 products. For up to 503
// samples no sum leaves 16 bits, and with 8 none comes near the limits of the
// 32-bit sums over the weights, so both give the same signs; as there, a sum
// of 0 sets the neuron. Returns false, writing nothing, when the state holds
// a value other than +1 and -1.
bool signUpdate(const SignSamples& samples, const Plane& state, Plane& output);

}  // namespace hopfield
