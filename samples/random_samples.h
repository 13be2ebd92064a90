#pragma once

#include "samples/sample_texts.h"

#include <cstdint>

namespace hopfield {

// What a random set is drawn with unless a seed is given.
inline constexpr std::uint32_t kDefaultRandomSetSeed = 1;

// The number of set cells a share from 0 to 1 asks for in each sample: the
// share of 64, rounded to the nearest cell, halves up; a share outside 0 to
// 1 counts as the nearer end.
int setCellsForShare(double share);

// Eight random drawings with k = setCellsForShare(share) set cells each, the
// same for a seed everywhere: one std::mt19937 seeded with `seed` draws
// sample 1 first; for each sample the neurons 0 to 63 (neuron n at column
// n mod 8, row n div 8) are put in order and, for i = 0 to k - 1, the i-th
// changes place with the one at i + uniformBelow(64 - i); the first k of the
// order are set. A share is exact in every sample, as a lesson compares
// samples of one share.
SamplePlanes randomSamples(double share, std::uint32_t seed);

}  // namespace hopfield
