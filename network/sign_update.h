#pragma once

#include "network/plane_store.h"
#include "network/sign_samples.h"

#include <cstdint>

namespace hopfield {

// The synchronous update of a state of +1 and -1 under the Hebbian weights of
// samples of +1 and -1, without the weights. With w(i, j) the sum over the
// samples s of x_s(i) * x_s(j) for i != j and 0 on the diagonal, the sum that
// neuron j receives is
//   sum over s of x_s(j) * (sum over all i of x_s(i) * x(i)) - sum over s of x_s(j)^2 * x(j)
//   = sum over s of x_s(j) * m_s - samples * x(j),
// where m_s, the overlap of sample s with the state, comes from their masks.
// For up to 503 samples no sum leaves 16 bits, and none reaches the limits of
// the 32-bit sums over the weights, so both give the same signs. As there, a
// sum of 0 sets the neuron.
Plane signUpdate(const SignSamples& samples, std::uint64_t stateMask, const Plane& state);

}  // namespace hopfield
