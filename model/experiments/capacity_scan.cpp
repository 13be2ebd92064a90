/*
 * Finds, for each network size, the p up to which enough noisy patterns are recalled.
 * measureCapacityScan checks the settings, then walks p upwards in windows; recalledPatterns runs
 * one window's batches on the threads and adds their counts up per p. The walk judges those counts
 * in order of p and leaves the size at its first failure, even if a larger p would pass. A stop
 * gives up the whole scan, the sizes already finished included.
 */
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
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(settings.noiseShare >= 0 && settings.noiseShare <= 1))
        throw std::invalid_argument("the noise share must lie between 0 and 1");
    if (!(settings.recallShare > 0 && settings.recallShare <= 1))
        throw std::invalid_argument("the recall share must lie above 0, at most 1");
    checkDynamics(settings.dynamics);
}

// For each p of first to first + count - 1, the patterns that came back of
// trials * p, all p's batches run side by side; nothing on a stop.
std::optional<std::vector<long long>> recalledPatterns(const CapacityScanSettings& settings, int neurons, int first,
                                                       int count, const std::stop_token& stop, int threads)
{
    // Halves round away from zero: a share of 0.2 of 64 neurons is 12.8, so 13 cells.
    const int flips = static_cast<int>(std::lround(settings.noiseShare * neurons));
    const int batchesPerP = (settings.trials + kScanBatchTrials - 1) / kScanBatchTrials;
    // One slot for each batch, written by that batch alone, so the workers need no lock.
    std::vector<long long> recalled(static_cast<std::size_t>(count) * static_cast<std::size_t>(batchesPerP));
    TrialBatches batches;
    batches.count = count * batchesPerP;
    batches.run = [&](int batch, int) {
        // The batches of one p are neighbours: with first = 5 and 20 batches per p, batch 47 has p
        // = 7 and place 7, which is trials 35 to 39.
        const int patterns = first + batch / batchesPerP;
        const int place = batch % batchesPerP;
        std::array<std::uint32_t, 2> seeds;
        // The place within p goes in, not the batch number, which depends on where the window
        // starts and so on the thread count.
        batchSeeds({settings.seed, static_cast<std::uint32_t>(neurons), static_cast<std::uint32_t>(patterns),
                    static_cast<std::uint32_t>(place)},
                   seeds);
        std::mt19937 draws(seeds[0]);
        UpdateGenerators generators(seeds[1]);
        const int last = std::min(settings.trials, (place + 1) * kScanBatchTrials);
        for (int trial = place * kScanBatchTrials; trial < last; ++trial) {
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
    std::vector<long long> sums(static_cast<std::size_t>(count));
    for (int batch = 0; batch < batches.count; ++batch)
        sums[static_cast<std::size_t>(batch / batchesPerP)] += recalled[static_cast<std::size_t>(batch)];
    return sums;
}

}  // namespace

std::optional<std::vector<CapacityScanRow>> measureCapacityScan(const CapacityScanSettings& settings,
                                                                const std::stop_token& stop,
                                                                const CapacityScanProgress& progress, int threads)
{
    checkBounds(settings);
    std::vector<CapacityScanRow> rows;
    // Several p at once, so that the threads have batches enough to share:
    // each p's count is its own, and those past the first p that fails are
    // dropped, so the capacity is the same as one p after another gives.
    const int batchesPerP = (settings.trials + kScanBatchTrials - 1) / kScanBatchTrials;
    // Enough p for about four batches a thread: 100 trials make 20 batches per p, so 8 threads
    // take (32 + 19) / 20 = 2 values of p at once.
    const int window = std::max(1, (4 * std::clamp(threads, 1, kMaxTrialThreads) + batchesPerP - 1) / batchesPerP);
    for (const int neurons : settings.neurons) {
        int p = 1;
        bool failed = false;
        while (p <= neurons && !failed) {
            const int count = std::min(window, neurons - p + 1);
            const std::optional<std::vector<long long>> recalled
                = recalledPatterns(settings, neurons, p, count, stop, threads);
            if (!recalled)
                return std::nullopt;
            // p moves on even after the one that fails. With 100 trials and a recall share of 0.9,
            // p = 10 needs 900 patterns back.
            for (int i = 0; i < count && !failed; ++i, ++p)
                failed = static_cast<double>((*recalled)[static_cast<std::size_t>(i)])
                    < settings.recallShare * settings.trials * p;
        }
        // p stands one past the first that failed, or past N.
        p -= failed ? 1 : 0;
        // If p = 7 fails, the loop leaves p at 8, the correction makes it 7 and the capacity is 6.
        // If none fails at N = 64, p is 65 and the capacity 64.
        rows.push_back({neurons, p - 1});
        if (progress)
            progress(static_cast<int>(rows.size()), static_cast<int>(settings.neurons.size()));
    }
    return rows;
}

}  // namespace hopfield
