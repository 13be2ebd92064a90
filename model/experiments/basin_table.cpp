/*
 * Builds the census of how noisy samples end, split into batches that several threads can run.
 * measureBasins numbers the batches, and each one works out its flips, sample and place from its
 * number, seeds its own generators from these, and counts into the census of the worker running
 * it. Trials go either through the bit patterns or, by way of trialEnd, through a worker's own
 * trained network. When all batches are done the censuses are added up, and as the counts are
 * integers, it doesn't matter which worker ran which batch.
 */
#include "model/experiments/basin_table.h"

#include "model/experiments/batch_seed.h"
#include "model/experiments/sign_trial.h"
#include "network/flipped_cells.h"
#include "network/sign_samples.h"

#include <algorithm>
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
    // Rounded up, so the last batch may be short: 1200 trials make (1200 + 499) / 500 = 3 batches.
    const int batchesPerCell = (trials + kBasinBatchTrials - 1) / kBasinBatchTrials;
    const bool drawsOrders = memory.updateMode() != UpdateMode::Synchronous;

    // Synchronous trials of Hebb's rule with a zero diagonal on samples of +1
    // and -1 run on bits, and need nothing of their own but the census. Any
    // other trial runs on worker w's own trained copy of the memory.
    const bool onBits = !drawsOrders && memory.training() == Training{};
    // May be empty even when onBits holds; patterns is then empty too, and the trials fall back to
    // the network.
    const std::optional<SignSamples> signs = onBits ? signSamplesOf(memory.planes().samplePlanes()) : std::nullopt;
    const std::optional<SignPatterns> patterns = signs ? std::optional(signPatternsOf(*signs)) : std::nullopt;
    using Census = std::vector<std::array<RecallCensus, kSamplePlanes>>;
    // What one worker changes while it runs. Nothing here is shared between workers, so counting
    // needs no lock.
    struct Worker {
        std::optional<AssociativeMemory> network;
        FlipDraw flips;
        std::vector<RecallEnd> ends;
        Census census;
    };
    // The model for the other workers: training happens once here, and the vector below copies the
    // result into each. On the bit path the network stays empty and must not be used.
    Worker first{std::nullopt, {}, {}, Census(static_cast<std::size_t>(maxFlips) + 1)};
    if (!patterns) {
        first.network = memory;
        first.network->train();
    }
    // About half a millisecond of trials on one thread, below which starting
    // another costs more than it saves.
    const int trialsWorthAThread = patterns ? 20000 : 400;
    const int batchTrials = std::min(trials, kBasinBatchTrials);
    TrialBatches batches;
    batches.count = cells * batchesPerCell;
    // Turns trials into batches, rounded up: in full batches of 500, 20000 trials are 40 batches
    // and 400 are one.
    batches.leastPerWorker = (trialsWorthAThread + batchTrials - 1) / batchTrials;
    // The batches index this vector by worker number without a check, so it is sized from the same
    // threads, count and least share that runTrialBatches receives.
    std::vector<Worker> state(static_cast<std::size_t>(trialWorkers(threads, batches.count, batches.leastPerWorker)),
                              first);

    const std::uint32_t ordersSeed = orderSeed.value_or(seed);
    batches.run = [&](int batch, int w) {
        Worker& worker = state[w];
        // With 3 batches to a cell, batch 100 is place 1 of cell 33, which is 4 flips of sample 1,
        // as 33 = 4 * 8 + 1.
        const int cell = batch / batchesPerCell;
        const int flipCount = cell / kSamplePlanes;
        const int k = cell % kSamplePlanes;
        const int place = batch % batchesPerCell;
        // The batch's place: its number of flips, its sample and its index among the cell's batches.
        const auto f = static_cast<std::uint32_t>(flipCount);
        const auto s = static_cast<std::uint32_t>(k);
        const auto i = static_cast<std::uint32_t>(place);
        // The total number of trials stays out of the seed, which keeps a cell's earlier batches
        // the same when more trials are asked for.
        MersenneTwister cellsGenerator(batchSeed({seed, f, s, i}));
        // The last batch takes what is left: of 1200 trials, place 2 gets min(500, 1200 - 1000) =
        // 200.
        drawFlips(worker.flips, flipCount, std::min(kBasinBatchTrials, trials - place * kBasinBatchTrials),
                  cellsGenerator);
        makeFlipMasks(worker.flips);
        RecallCensus& counts = worker.census[static_cast<std::size_t>(flipCount)][k];
        if (patterns) {
            worker.ends.resize(worker.flips.masks.size());
            signTrialEnds(*patterns, k, worker.flips.masks, worker.ends);
            for (const RecallEnd end : worker.ends)
                ++counts[static_cast<int>(end)];
            // Here a stop is noticed only after the whole batch has been counted; the network path
            // below asks before each trial.
            return !stop.stop_requested();
        }
        // Reseeded for each batch, because the worker's network still carries the generator state
        // of whatever batch it ran before.
        if (drawsOrders)
            worker.network->setUpdateSeed(batchSeed({ordersSeed, f, s, i}));
        const Plane& sample = memory.sample(k);
        for (const PatternBits mask : worker.flips.masks) {
            if (stop.stop_requested())
                return false;
            ++counts[static_cast<int>(trialEnd(*worker.network, k, withCellsFlipped(sample, mask)))];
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
    table.orderSeed = ordersSeed;
    // Worker 0's census becomes the table's, and the loop adds the others to it, starting from
    // worker 1.
    table.census = std::move(state[0].census);
    for (std::size_t w = 1; w < state.size(); ++w)
        for (int flipCount = 0; flipCount <= maxFlips; ++flipCount)
            for (int k = 0; k < kSamplePlanes; ++k)
                for (int end = 0; end < kRecallEnds; ++end)
                    table.census[flipCount][k][end] += state[w].census[flipCount][k][end];
    return table;
}

}  // namespace hopfield
