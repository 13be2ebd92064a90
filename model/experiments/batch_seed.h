#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace hopfield {

// The seeds of one batch of an experiment's trials, from the experiment's seed
// and the batch's place among them (a number of flips, a sample, an N, a p,
// the batch's index: whatever names it): the words that a std::seed_seq of
// those numbers generates, as many as `seeds` holds. A batch so seeded draws
// the same numbers on any thread, in any order of the batches, and whatever
// else the experiment measures beside it.
void batchSeeds(std::initializer_list<std::uint32_t> place, std::span<std::uint32_t> seeds);

// The one word that batchSeeds generates when asked for one.
std::uint32_t batchSeed(std::initializer_list<std::uint32_t> place);

}  // namespace hopfield
