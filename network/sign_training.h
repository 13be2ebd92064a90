#pragma once

#include "network/plane_store.h"
#include "network/sign_samples.h"

namespace hopfield {

// The Hebbian weights of up to eight samples of +1 and -1 from their bits:
// each sample adds +1 to w(i, j) where neurons i and j agree and -1 where they
// differ, so w(i, j) = samples - 2 * (number of bits in which b_i and b_j
// differ), with a zero diagonal. Equal to the 32-bit products and sums, which
// stay within -8 and 8. A training over more samples would add one such block
// for every eight.
void signWeights(const NeuronSignBits& bits, int samples, WeightValues& weights);

}  // namespace hopfield
