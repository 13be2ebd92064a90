#pragma once

#include "model/associative_memory.h"
#include "model/trial_batches.h"
#include "network/plane_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stop_token>
#include <vector>

namespace hopfield {

inline constexpr int kMaxCapacityPatterns = kNeurons;

// How many random patterns the network holds: trained on p of them for
// p = 1 to maxPatterns, `trials` fresh sets for each p.
struct CapacitySettings {
    int maxPatterns = 20;
    int trials = 100;
    // Cells flipped in each stored pattern before its recall.
    int flips = 6;
    // Of the patterns and their noise.
    std::uint32_t seed = 1;
    UpdateMode update = UpdateMode::Synchronous;
    // Of the asynchronous orders; the seed's unless given.
    std::optional<std::uint32_t> orderSeed;

    std::uint32_t ordersSeed() const { return orderSeed.value_or(seed); }
};

// Of the p · trials patterns stored for one p: how many are fixed points of
// the network trained on their set, and how many a run brings back exactly.
struct CapacityRow {
    int patterns = 0;
    int stored = 0;
    int stable = 0;
    int recalled = 0;

    double stableShare() const { return static_cast<double>(stable) / stored; }
    double recalledShare() const { return static_cast<double>(recalled) / stored; }
    bool operator==(const CapacityRow&) const = default;
};

// The recognition runs a measurement makes: trials * P * (P + 1) / 2.
long long capacityRuns(const CapacitySettings& settings);

// A pattern of 64 random cells, +1 or -1, from two draws.
Plane randomPattern(std::mt19937& generator);

// One set of patterns, trained by the Hebbian rule: counts the fixed points,
// and the patterns that a run as the window makes it (reset, draw the pattern
// with `flips` distinct cells flipped, press until the run has finished)
// brings back exactly. `noise` draws the flipped cells, pattern by pattern;
// `order` the neuron orders of asynchronous presses.
CapacityRow measurePatternSet(std::span<const Plane> patterns, int flips, UpdateMode update, std::mt19937& noise,
                              std::mt19937& order);

// Told after each number of patterns: `done` of `total`.
using CapacityProgress = std::function<void(int done, int total)>;

// One row for each p, from one std::mt19937 seeded with the seed for the
// patterns and their noise, drawn set by set as a single thread would, so
// that a seed gives the same rows everywhere and both modes see the same
// patterns. The sets run in batches of up to kCapacityBatchTrials of one p,
// each batch drawing its asynchronous neuron orders from a std::mt19937 of
// its own, seeded by the next draw of another seeded with ordersSeed(). The
// batches run on `threads` threads, the calling one among them, with the
// same rows for any number. Returns nothing once `stop` is requested; throws
// std::invalid_argument for maxPatterns outside 1 to 64, trials outside 1 to
// kMaxBasinTrials, flips outside 0 to 64, or more runs than
// kMaxRecognitionRuns.
inline constexpr int kCapacityBatchTrials = 10;
std::optional<std::vector<CapacityRow>> measureCapacity(const CapacitySettings& settings,
                                                        const std::stop_token& stop = {},
                                                        const CapacityProgress& progress = {},
                                                        int threads = defaultTrialThreads());

}  // namespace hopfield
