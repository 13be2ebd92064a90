#pragma once

#include "model/experiments/recall_census.h"
#include "model/experiments/trial_batches.h"
#include "model/memory/associative_memory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace hopfield {

// The table the window shows: k = 0 to 16 flipped cells.
inline constexpr int kMaxFlippedCells = 16;
inline constexpr int kBasinRows = kMaxFlippedCells + 1;
inline constexpr int kDefaultBasinTrials = 200;
// About 20 s of work at 2 us a trial: a table that can be waited for.
inline constexpr int kMaxBasinTrials = 100000;
// No experiment runs more recognition runs than the largest default table.
inline constexpr long long kMaxRecognitionRuns = 1LL * kMaxBasinTrials * kBasinRows * kSamplePlanes;
inline constexpr std::uint32_t kDefaultBasinSeed = 64;

// How noisy copies of each sample end, for every number of flipped cells
// from 0 to maxFlips.
struct BasinTable {
    int trials = 0;
    // Of the flipped cells.
    std::uint32_t seed = 0;
    // How the presses updated, and the seed of the random orders and the
    // stochastic draws.
    UpdateMode update = UpdateMode::Synchronous;
    std::uint32_t orderSeed = 0;
    // The rule that trained the copy, and the temperature and threshold the
    // presses read, so that a result names them.
    Training training;
    Dynamics dynamics;
    // census[flips][sample], each adding up to `trials`.
    std::vector<std::array<RecallCensus, kSamplePlanes>> census;

    int maxFlips() const { return static_cast<int>(census.size()) - 1; }
    // The trials that came back to the sample exactly.
    int recalls(int flips, int sample) const { return census[flips][sample][static_cast<int>(RecallEnd::Sample)]; }
    double share(int flips, int sample) const { return static_cast<double>(recalls(flips, sample)) / trials; }
    double shareOfAll(int flips) const;
    // Of all the samples together, out of trials · 8.
    int recallsOfAll(int flips) const;
};

// Told after each sample's trials for one number of flips: `done` of `total` such cells.
using BasinProgress = std::function<void(int done, int total)>;

// Trains a copy of the memory on its samples, then for each number of flips
// and each sample runs `trials` trials as the window would: reset, draw the
// sample with that many distinct cells flipped, press "Распознать" until the
// run has finished, and count where the trial ended. The trials run in
// batches of up to kBasinBatchTrials of one sample and number of flips k,
// the cell's i-th batch drawing its cells from a std::mt19937 of its own,
// seeded with the word that a std::seed_seq of (seed, k, sample, i)
// generates (batchSeed), so that a seed gives the same table everywhere and
// on any number of threads, and a cell's first trials are the same for any
// number of trials. The memory's rule trains the copy, and the presses
// update as its order, temperature and threshold say; under every order but
// the synchronous one each batch draws its neuron orders and stochastic
// draws from generators of its own, seeded with batchSeed of (orderSeed, k,
// sample, i), or of `seed` when no order seed is given. The batches run on
// up to `threads` threads, the calling one among them, on fewer where the
// run is too small to gain from them. The table names the update and both
// seeds. Returns nothing once
// `stop` is requested; throws std::invalid_argument for trials outside 1 to
// kMaxBasinTrials, maxFlips outside 0 to 64, or more runs in all than
// kMaxRecognitionRuns.
inline constexpr int kBasinBatchTrials = 500;
std::optional<BasinTable> measureBasins(const AssociativeMemory& memory, int trials, std::uint32_t seed,
                                        const std::stop_token& stop = {}, const BasinProgress& progress = {},
                                        int maxFlips = kMaxFlippedCells, int threads = defaultTrialThreads(),
                                        std::optional<std::uint32_t> orderSeed = std::nullopt);

}  // namespace hopfield
