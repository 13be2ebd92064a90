#pragma once

// The memory test's synchronous trials written for nothing but speed, as a
// yardstick for the program's own: the same batches and the same words of
// std::mt19937 for the same flipped cells, overlaps counted on bits in place
// of the weights, the generator's 624 words made at once, and rounds of 512
// trials, each round one press of every trial, without a branch on how a
// trial goes. It counts only what the table shows, the trials that end on
// their sample, where the program tells every way a trial ends.

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hopfield::reference {

// Bit n set where the sample holds +1 at neuron n.
using SampleBits = std::array<std::uint64_t, kSamplePlanes>;

// recalls[k][sample] for k = 0 to maxFlips, `trials` trials each; empty
// where the processor lacks AVX-512.
std::vector<std::array<int, kSamplePlanes>> basinRecalls(const SampleBits& samples, int trials, std::uint32_t seed,
                                                         int maxFlips);

}  // namespace hopfield::reference
