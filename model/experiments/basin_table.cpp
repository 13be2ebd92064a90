#include "model/experiments/basin_table.h"

#include "model/experiments/sign_trial.h"
#include "network/flipped_cells.h"
#include "network/sign_samples.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace hopfield {
namespace {

RecallEnd trialEnd(AssociativeMemory& memory, int sample, const Plane& noisy)
{
    memory.reset();
    memory.drawInput(noisy);
    // The press that brings the counter to ten always finishes the run.
    while (!memory.finished())
        memory.press();
    return recallEnd(memory.planes(), sample, memory.state(), memory.outcome());
}

void checkBounds(int trials, int maxFlips)
{
    if (trials < 1 || trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    if (maxFlips < 0 || maxFlips > kNeurons)
        throw std::invalid_argument("flipped cells must lie between 0 and " + std::to_string(kNeurons));
    if (1LL * trials * (maxFlips + 1) * kSamplePlanes > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " runs in all");
}

}  // namespace

int BasinTable::recallsOfAll(int flips) const
{
    int total = 0;
    for (int k = 0; k < kSamplePlanes; ++k)
        total += recalls(flips, k);
    return total;
}

double BasinTable::shareOfAll(int flips) const
{
    return static_cast<double>(recallsOfAll(flips)) / (trials * kSamplePlanes);
}

std::optional<BasinTable> measureBasins(const AssociativeMemory& memory, int trials, std::uint32_t seed,
                                        const std::stop_token& stop, const BasinProgress& progress, int maxFlips,
                                        int threads, std::optional<std::uint32_t> orderSeed)
{
    checkBounds(trials, maxFlips);
    const int cells = (maxFlips + 1) * kSamplePlanes;
    const int batchesPerCell = (trials + kBasinBatchTrials - 1) / kBasinBatchTrials;
    const bool drawsOrders = memory.updateMode() != UpdateMode::Synchronous;

    // Synchronous trials of Hebb's rule with a zero diagonal on samples of +1
    // and -1 run on bits, and need nothing of their own but the census. Any
    // other trial runs on worker w's own trained copy of the memory.
    const bool onBits = !drawsOrders && memory.training() == Training{};
    const std::optional<SignSamples> signs = onBits ? signSamplesOf(memory.planes().samplePlanes()) : std::nullopt;
    const std::optional<SignPatterns> patterns = signs ? std::optional(signPatternsOf(*signs)) : std::nullopt;
    using Census = std::vector<std::array<RecallCensus, kSamplePlanes>>;
    struct Worker {
        std::optional<AssociativeMemory> network;
        FlipDraw flips;
        std::uint32_t orderSeed = 0;
        Census census;
    };
    Worker first{std::nullopt, {}, 0, Census(static_cast<std::size_t>(maxFlips) + 1)};
    if (!patterns) {
        first.network = memory;
        first.network->train();
    }
    std::vector<Worker> state(static_cast<std::size_t>(trialWorkers(threads, cells * batchesPerCell)), first);

    const auto cellOf = [batchesPerCell](int batch) { return batch / batchesPerCell; };
    const auto trialsOf = [trials, batchesPerCell](int batch) {
        return std::min(kBasinBatchTrials, trials - batch % batchesPerCell * kBasinBatchTrials);
    };
    MersenneTwister cellsGenerator(seed);
    std::mt19937 orderSeeds(orderSeed.value_or(seed));
    TrialBatches batches;
    batches.count = cells * batchesPerCell;
    batches.draw = [&](int batch, int w) {
        Worker& worker = state[w];
        const int flipCount = cellOf(batch) / kSamplePlanes;
        drawFlips(worker.flips, flipCount, trialsOf(batch), cellsGenerator);
        if (drawsOrders)
            worker.orderSeed = orderSeeds();
    };
    batches.run = [&](int batch, int w) {
        Worker& worker = state[w];
        const int k = cellOf(batch) % kSamplePlanes;
        const Plane& sample = memory.sample(k);
        // Seeded here rather than in the draw, which the workers take in turns.
        if (drawsOrders)
            worker.network->setUpdateSeed(worker.orderSeed);
        RecallCensus& counts = worker.census[cellOf(batch) / kSamplePlanes][k];
        makeFlipMasks(worker.flips);
        for (const std::uint64_t mask : worker.flips.masks) {
            if (stop.stop_requested())
                return false;
            const RecallEnd end = patterns ? signTrialEnd(*patterns, k, mask)
                                           : trialEnd(*worker.network, k, withCellsFlipped(sample, mask));
            ++counts[static_cast<int>(end)];
        }
        return true;
    };
    batches.done = stepsDone(batchesPerCell, cells, progress, stop);
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;

    BasinTable table;
    table.trials = trials;
    table.seed = seed;
    table.update = memory.updateMode();
    table.training = memory.training();
    table.dynamics = memory.dynamics();
    table.orderSeed = orderSeed.value_or(seed);
    table.census = std::move(state[0].census);
    for (std::size_t w = 1; w < state.size(); ++w)
        for (int flipCount = 0; flipCount <= maxFlips; ++flipCount)
            for (int k = 0; k < kSamplePlanes; ++k)
                for (int end = 0; end < kRecallEnds; ++end)
                    table.census[flipCount][k][end] += state[w].census[flipCount][k][end];
    return table;
}

}  // namespace hopfield
