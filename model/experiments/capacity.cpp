#include "model/experiments/capacity.h"

#include "model/experiments/basin_table.h"
#include "network/flipped_cells.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

void checkBounds(const CapacitySettings& settings)
{
    if (settings.maxPatterns < 1 || settings.maxPatterns > kMaxCapacityPatterns)
        throw std::invalid_argument("patterns must lie between 1 and " + std::to_string(kMaxCapacityPatterns));
    if (settings.trials < 1 || settings.trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    if (settings.flips < 0 || settings.flips > kNeurons)
        throw std::invalid_argument("flipped cells must lie between 0 and " + std::to_string(kNeurons));
    if (!(settings.bias > 0 && settings.bias < 1))
        throw std::invalid_argument("the share of set cells must lie between 0 and 1");
    checkDynamics(settings.dynamics());
    if (capacityRuns(settings) > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " runs in all");
}

void add(CapacityRow& sum, const CapacityRow& part)
{
    sum.stored += part.stored;
    sum.stable += part.stable;
    sum.recalled += part.recalled;
}

}  // namespace

long long capacityRuns(const CapacitySettings& settings)
{
    return 1LL * settings.trials * settings.maxPatterns * (settings.maxPatterns + 1) / 2;
}

Plane randomPattern(std::mt19937& generator)
{
    const std::uint64_t low = generator();
    const std::uint64_t bits = low | std::uint64_t{generator()} << 32;
    Plane pattern;
    for (int n = 0; n < kNeurons; ++n)
        pattern[columnOfNeuron(n)][rowOfNeuron(n)] = (bits >> n & 1) != 0 ? kSet : kClear;
    return pattern;
}

Plane randomPattern(std::mt19937& generator, double bias)
{
    if (bias == kUnbiasedPatterns)
        return randomPattern(generator);
    const double below = bias * 4294967296.0;
    Plane pattern;
    for (int n = 0; n < kNeurons; ++n)
        pattern[columnOfNeuron(n)][rowOfNeuron(n)] = static_cast<double>(generator()) < below ? kSet : kClear;
    return pattern;
}

std::optional<std::vector<CapacityRow>> measureCapacity(const CapacitySettings& settings, const std::stop_token& stop,
                                                        const CapacityProgress& progress, int threads)
{
    checkBounds(settings);
    const int batchesPerRow = (settings.trials + kCapacityBatchTrials - 1) / kCapacityBatchTrials;
    const auto patternsOf = [batchesPerRow](int batch) { return batch / batchesPerRow + 1; };
    const auto trialsOf = [&settings, batchesPerRow](int batch) {
        return std::min(kCapacityBatchTrials, settings.trials - batch % batchesPerRow * kCapacityBatchTrials);
    };

    // Worker w holds the sets of its batch, set after set, and their rows.
    struct Worker {
        std::vector<Plane> patterns;
        std::vector<std::uint64_t> flips;
        std::uint32_t orderSeed = 0;
        UpdateGenerators generators;
        WeightMatrix weights;
        std::vector<CapacityRow> rows;
    };
    const int workers = trialWorkers(threads, settings.maxPatterns * batchesPerRow);
    std::vector<Worker> state(static_cast<std::size_t>(workers));
    for (Worker& worker : state)
        worker.rows.resize(static_cast<std::size_t>(settings.maxPatterns));
    const Dynamics dynamics = settings.dynamics();
    const bool drawsOrders = settings.update != UpdateMode::Synchronous;

    std::mt19937 patternsAndNoise(settings.seed);
    std::mt19937 orderSeeds(settings.ordersSeed());
    TrialBatches batches;
    batches.count = settings.maxPatterns * batchesPerRow;
    batches.draw = [&](int batch, int w) {
        Worker& worker = state[w];
        worker.patterns.clear();
        worker.flips.clear();
        for (int trial = 0; trial < trialsOf(batch); ++trial) {
            const std::size_t first = worker.patterns.size();
            for (int k = 0; k < patternsOf(batch); ++k)
                worker.patterns.push_back(randomPattern(patternsAndNoise, settings.bias));
            for (std::size_t k = first; k < worker.patterns.size(); ++k)
                worker.flips.push_back(flippedCellsMask(settings.flips, patternsAndNoise));
        }
        if (drawsOrders)
            worker.orderSeed = orderSeeds();
    };
    batches.run = [&](int batch, int w) {
        Worker& worker = state[w];
        const auto p = static_cast<std::size_t>(patternsOf(batch));
        const std::span<const Plane> patterns(worker.patterns);
        const std::span<const std::uint64_t> flips(worker.flips);
        // Seeded here rather than in the draw, which the workers take in turns.
        if (drawsOrders)
            worker.generators.reseed(worker.orderSeed);
        for (std::size_t first = 0; first < patterns.size(); first += p) {
            if (stop.stop_requested())
                return false;
            add(worker.rows[p - 1],
                countPatternSet(patterns.subspan(first, p), flips.subspan(first, p), settings.training, dynamics,
                                worker.weights, worker.generators));
        }
        return true;
    };
    batches.done = stepsDone(batchesPerRow, settings.maxPatterns, progress, stop);
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;

    std::vector<CapacityRow> rows(static_cast<std::size_t>(settings.maxPatterns));
    for (int p = 1; p <= settings.maxPatterns; ++p) {
        rows[p - 1].patterns = p;
        for (const Worker& worker : state)
            add(rows[p - 1], worker.rows[p - 1]);
    }
    return rows;
}

}  // namespace hopfield
