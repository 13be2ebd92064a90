#pragma once

#include "model/experiments/student_interval.h"
#include "model/experiments/trial_batches.h"
#include "network/bit_patterns.h"
#include "network/learning_rule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace hopfield {

inline constexpr int kMaxOneStepPatterns = 2048;
inline constexpr int kMaxOneStepTrials = 100000;
// The terms of the neurons' fields summed in all, trials * sum of p^2 * N:
// a few minutes on one core.
inline constexpr double kMaxOneStepTerms = 1e12;

// How often one synchronous step from a stored pattern flips a neuron: for
// each p of the list, `trials` sets of p random patterns of `neurons` cells
// at even odds, each trained by the Hebbian rule.
struct OneStepSettings {
    int neurons = 120;
    std::vector<int> patterns;
    int trials = 100;
    SelfConnections selfConnections = SelfConnections::Zero;
    std::uint32_t seed = 1;
};

// trials * sum over the list of p^2 * neurons.
double oneStepTerms(const OneStepSettings& settings);

// Per p: the share of the neurons that the step flipped, over every
// pattern of every trial, with Student's interval over the trials' shares.
struct OneStepRow {
    int patterns = 0;
    long long flips = 0;
    long long neuronSteps = 0;
    MeanInterval error;

    double share() const { return static_cast<double>(flips) / static_cast<double>(neuronSteps); }
    bool operator==(const OneStepRow&) const = default;
};

// Told after each p of the list: `done` of `total`.
using OneStepProgress = std::function<void(int done, int total)>;

// The trials run in batches of up to kOneStepBatchTrials of one p, each
// drawing its patterns from a generator of its own with the numbers of
// std::mt19937, seeded from the seed, the p and the batch's place among
// that p's, so that any number of threads, and any list holding the p, gives
// the same row for it. Returns nothing once `stop` is requested; throws
// std::invalid_argument for neurons outside kMinExperimentNeurons to
// kMaxExperimentNeurons, an empty list, a p outside 1 to kMaxOneStepPatterns,
// trials outside 2 to kMaxOneStepTrials or more than kMaxOneStepTerms terms.
inline constexpr int kOneStepBatchTrials = 10;
std::optional<std::vector<OneStepRow>> measureOneStepError(const OneStepSettings& settings,
                                                           const std::stop_token& stop = {},
                                                           const OneStepProgress& progress = {},
                                                           int threads = defaultTrialThreads());

}  // namespace hopfield
