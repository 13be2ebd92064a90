#pragma once

#include "network/plane_store.h"
#include "network/sign_samples.h"

#include <array>
#include <cstdint>

namespace hopfield {

// A pattern of +1 and -1 as 64 bits: bit n set where neuron n holds +1.
using PatternBits = std::uint64_t;

// Samples of +1 and -1 in the forms a step on patterns of bits reads: their
// bits, for the overlaps, and their signs in the neurons' order, for the sums.
// Worked out apart from training, which they would slow for every press.
struct SignPatterns {
    std::array<PatternBits, kSamplePlanes> bits;
    std::array<std::array<std::int16_t, kNeurons>, kSamplePlanes> signs;
};
SignPatterns signPatternsOf(const SignSamples& samples);

// signUpdate for a state and an output of bits: the overlap with sample s is
// 64 less twice the bits in which they differ, and neuron j's sum the sum over
// s of x_s(j) * m_s less 8 x(j), 0 or more setting the neuron.
PatternBits signUpdate(const SignPatterns& samples, PatternBits state);

}  // namespace hopfield
