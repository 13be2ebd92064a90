#pragma once

#include "model/experiments/pattern_set.h"
#include "model/experiments/trial_batches.h"
#include "model/memory/associative_memory.h"
#include "network/bit_patterns.h"
#include "network/plane_store.h"
#include "network/update_order.h"
#include "network/weight_matrix.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stop_token>
#include <vector>

namespace hopfield {

inline constexpr int kMaxCapacityPatterns = kNeurons;
inline constexpr double kUnbiasedPatterns = 0.5;

// How many random patterns the network holds: trained on p of them for
// p = 1 to maxPatterns, `trials` fresh sets for each p.
struct CapacitySettings {
    // Of the network: 64, the window's, or any of kMinExperimentNeurons to
    // kMaxExperimentNeurons, whose sets are drawn as measureCapacity says.
    int neurons = kNeurons;
    int maxPatterns = 20;
    int trials = 100;
    // Cells flipped in each stored pattern before its recall.
    int flips = 6;
    // Of the patterns and their noise.
    std::uint32_t seed = 1;
    UpdateMode update = UpdateMode::Synchronous;
    // Of the random orders and the stochastic draws; the seed's unless given.
    std::optional<std::uint32_t> orderSeed;
    // The odds of +1 for each cell of a random pattern, above 0 and below 1.
    double bias = kUnbiasedPatterns;
    Training training;
    // Read by the stochastic order.
    double temperature = kDefaultTemperature;
    // The covariance rule's threshold.
    double threshold = 0;

    Dynamics dynamics() const { return {update, temperature, threshold}; }

    std::uint32_t ordersSeed() const { return orderSeed.value_or(seed); }
};

// The recognition runs a measurement makes: trials * P * (P + 1) / 2.
long long capacityRuns(const CapacitySettings& settings);

// For a network of other than 64 neurons, whose N x N real weights every
// set trains and every press reads: at most trials * N^2 * (kStepLimit + 1)
// * P * (P + 1) / 2 weight terms, training and presses, which takes about a
// second a 10^10 on one core at N = 1024. Beyond kMaxCapacityWeightTerms,
// about a quarter of an hour on one core, a measurement is refused, where
// the cap on runs alone would let one take hours.
inline constexpr double kMaxCapacityWeightTerms = 1e13;
double capacityWeightTerms(const CapacitySettings& settings);

// A pattern of 64 random cells, +1 or -1 at even odds, from two draws.
Plane randomPattern(std::mt19937& generator);
// Each cell +1 where a draw falls below `bias` of the generator's range, in
// neuron order; at even odds the two draws above.
Plane randomPattern(std::mt19937& generator, double bias);

// Told after each number of patterns: `done` of `total`.
using CapacityProgress = std::function<void(int done, int total)>;

// One row for each p. The sets run in batches of up to
// kCapacityBatchTrials of one p, the i-th of them drawing its patterns and
// noise from a std::mt19937 seeded with batchSeed of (seed, N, p, i), set
// after set, and its neuron orders and stochastic draws from
// UpdateGenerators seeded with batchSeed of (ordersSeed(), N, p, i), so that
// a seed gives the same rows everywhere and on any number of threads, every
// order and rule sees the same patterns, and a p gives the same row for any
// P that holds it. The batches run on `threads` threads, the calling one
// among them. A network of 64 neurons has the window's integer weights
// under Hebb's rule; one of any other size has Hebb's fields from the
// overlaps (HebbFields) or real weights under every other
// rule. Returns nothing once `stop` is requested; throws
// std::invalid_argument for neurons outside kMinExperimentNeurons to
// kMaxExperimentNeurons, maxPatterns outside 1 to the larger of 64 and the
// neurons, trials outside 1 to kMaxBasinTrials, flips outside 0 to the
// neurons, a bias outside 0 to 1 (both
// excluded), dynamics that checkDynamics refuses, more runs than
// kMaxRecognitionRuns or, beside 64 neurons, more weight terms than
// kMaxCapacityWeightTerms.
inline constexpr int kCapacityBatchTrials = 10;
std::optional<std::vector<CapacityRow>> measureCapacity(const CapacitySettings& settings,
                                                        const std::stop_token& stop = {},
                                                        const CapacityProgress& progress = {},
                                                        int threads = defaultTrialThreads());

}  // namespace hopfield
