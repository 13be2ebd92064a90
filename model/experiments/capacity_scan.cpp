#include "model/experiments/capacity_scan.h"

#include "model/experiments/batch_seed.h"
#include "model/experiments/sized_pattern_set.h"
#include "network/bit_patterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

void checkBounds(const CapacityScanSettings& settings)
{
    if (settings.neurons.empty())
        throw std::invalid_argument("at least one number of neurons is needed");
    for (const int n : settings.neurons)
        checkExperimentNeurons(n);
    if (settings.trials < 1 || settings.trials > kMaxOneStepTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxOneStepTrials));
    if (!(settings.noiseShare >= 0 && settings.noiseShare <= 1))
        throw std::invalid_argument("the noise share must lie between 0 and 1");
    if (!(settings.recallShare > 0 && settings.recallShare <= 1))
        throw std::invalid_argument("the recall share must lie above 0, at most 1");
    checkDynamics(settings.dynamics);
}

// The patterns that came back of trials * p, or nothing on a stop.
std::optional<long long> recalledPatterns(const CapacityScanSettings& settings, int neurons, int patterns,
                                          const std::stop_token& stop, int threads)
{
    const int flips = static_cast<int>(std::lround(settings.noiseShare * neurons));
    const int batchCount = (settings.trials + kScanBatchTrials - 1) / kScanBatchTrials;
    std::vector<long long> recalled(static_cast<std::size_t>(batchCount));
    TrialBatches batches;
    batches.count = batchCount;
    batches.run = [&](int batch, int) {
        std::array<std::uint32_t, 2> seeds;
        batchSeeds({settings.seed, static_cast<std::uint32_t>(neurons), static_cast<std::uint32_t>(patterns),
                    static_cast<std::uint32_t>(batch)},
                   seeds);
        std::mt19937 draws(seeds[0]);
        UpdateGenerators generators(seeds[1]);
        const int last = std::min(settings.trials, (batch + 1) * kScanBatchTrials);
        for (int trial = batch * kScanBatchTrials; trial < last; ++trial) {
            if (stop.stop_requested())
                return false;
            const PatternRows set = randomPatternRows(neurons, patterns, 0.5, draws);
            recalled[static_cast<std::size_t>(batch)]
                += countSizedPatternSet(set, flips, settings.training, settings.dynamics, draws, generators).recalled;
        }
        return true;
    };
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;
    long long sum = 0;
    for (const long long r : recalled)
        sum += r;
    return sum;
}

}  // namespace

std::optional<std::vector<CapacityScanRow>> measureCapacityScan(const CapacityScanSettings& settings,
                                                                const std::stop_token& stop,
                                                                const CapacityScanProgress& progress, int threads)
{
    checkBounds(settings);
    std::vector<CapacityScanRow> rows;
    for (const int neurons : settings.neurons) {
        int p = 1;
        for (; p <= neurons; ++p) {
            const std::optional<long long> recalled = recalledPatterns(settings, neurons, p, stop, threads);
            if (!recalled)
                return std::nullopt;
            if (static_cast<double>(*recalled) < settings.recallShare * settings.trials * p)
                break;
        }
        rows.push_back({neurons, p - 1});
        if (progress)
            progress(static_cast<int>(rows.size()), static_cast<int>(settings.neurons.size()));
    }
    return rows;
}

}  // namespace hopfield
