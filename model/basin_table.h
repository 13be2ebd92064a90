#pragma once

#include "model/associative_memory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

namespace hopfield {

inline constexpr int kMaxFlippedCells = 16;
inline constexpr int kBasinRows = kMaxFlippedCells + 1;
inline constexpr int kDefaultBasinTrials = 200;
// About 20 s of work at 2 us a trial: a table that can be waited for.
inline constexpr int kMaxBasinTrials = 100000;
inline constexpr std::uint32_t kDefaultBasinSeed = 64;

// How many noisy copies of each sample the recognition run brings back to the
// sample exactly, for every number of flipped cells from 0 to 16.
struct BasinTable {
    int trials = 0;
    std::uint32_t seed = 0;
    // recalls[flips][sample], each out of `trials`.
    std::array<std::array<int, kSamplePlanes>, kBasinRows> recalls{};

    double share(int flips, int sample) const { return static_cast<double>(recalls[flips][sample]) / trials; }
    double shareOfAll(int flips) const;
};

// Told after each sample's trials for one number of flips: `done` of `total` such cells.
using BasinProgress = std::function<void(int done, int total)>;

// Trains a copy of the memory on its samples, then for each number of flips
// and each sample runs `trials` trials as the window would: reset, draw the
// sample with that many distinct cells flipped, press "Распознать" until the
// run has finished, and count the trial when the state equals the sample. One std::mt19937 seeded with `seed` draws
// every trial's cells in that order, so a seed gives the same table
// everywhere. Returns nothing once `stop` is requested; throws
// std::invalid_argument for trials outside 1 to kMaxBasinTrials.
std::optional<BasinTable> measureBasins(const AssociativeMemory& memory, int trials, std::uint32_t seed,
                                        const std::stop_token& stop = {}, const BasinProgress& progress = {});

}  // namespace hopfield
