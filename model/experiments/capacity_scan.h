#pragma once

#include "model/experiments/one_step_error.h"
#include "model/experiments/trial_batches.h"
#include "network/learning_rule.h"
#include "network/update_order.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace hopfield {

// How many random patterns networks of several sizes hold: for each N of
// the list, p rises from 1 until, over `trials` sets of p patterns, fewer
// than `recallShare` of the patterns come back exactly from
// round(noiseShare * N) flipped cells; the capacity is the p before.
struct CapacityScanSettings {
    std::vector<int> neurons;
    Training training;
    Dynamics dynamics;
    int trials = 100;
    double noiseShare = 0.2;
    double recallShare = 0.9;
    std::uint32_t seed = 1;
};

struct CapacityScanRow {
    int neurons = 0;
    int capacity = 0;

    bool operator==(const CapacityScanRow&) const = default;
};

// Told after each N of the list: `done` of `total`.
using CapacityScanProgress = std::function<void(int done, int total)>;

// The sets of one N and p run in batches of up to kScanBatchTrials, each
// drawing its patterns and noise from a std::mt19937, and its orders from
// UpdateGenerators, seeded from the seed, N, p and the batch's place, so
// that any number of threads and any list holding N give the same capacity
// for it. p stops at N, which the projection rule may reach. Returns nothing once
// `stop` is requested; throws std::invalid_argument for an empty list, an N
// outside kMinExperimentNeurons to kMaxExperimentNeurons, trials outside 1
// to kMaxOneStepTrials, a noise share outside 0 to 1, a recall share
// outside 0 to 1 (0 excluded) or dynamics that checkDynamics refuses.
inline constexpr int kScanBatchTrials = 5;
std::optional<std::vector<CapacityScanRow>> measureCapacityScan(const CapacityScanSettings& settings,
                                                                const std::stop_token& stop = {},
                                                                const CapacityScanProgress& progress = {},
                                                                int threads = defaultTrialThreads());

}  // namespace hopfield
