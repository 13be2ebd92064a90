/*
 * Measures the share of random patterns that networks of a chosen size hold, in batches spread
 * over threads. measureCapacity checks the settings, then hands any size but kNeurons to
 * measureSizedCapacity and runs the kNeurons case itself on planes and flip masks. Both number
 * their batches row by row, with one row for each p, and seed generators from the batch's place.
 * They differ in where the counts wait: in a slot for each batch in the sized case, in rows for
 * each worker in the other. The final rows are summed only once runTrialBatches has succeeded.
 */
#include "model/experiments/capacity.h"

#include "model/experiments/basin_table.h"
#include "model/experiments/batch_seed.h"
#include "model/experiments/sized_pattern_set.h"
#include "network/bit_patterns.h"
#include "network/flipped_cells.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

void checkBounds(const CapacitySettings& settings)
{
    checkExperimentNeurons(settings.neurons);
    // A network larger than kMaxCapacityPatterns may store as many patterns as it has neurons; a
    // smaller one keeps the fixed limit.
    const int mostPatterns = std::max(kMaxCapacityPatterns, settings.neurons);
    if (settings.maxPatterns < 1 || settings.maxPatterns > mostPatterns)
        throw std::invalid_argument("patterns must lie between 1 and " + std::to_string(mostPatterns));
    if (settings.trials < 1 || settings.trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    if (settings.flips < 0 || settings.flips > settings.neurons)
        throw std::invalid_argument("flipped cells must lie between 0 and " + std::to_string(settings.neurons));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(settings.bias > 0 && settings.bias < 1))
        throw std::invalid_argument("the share of set cells must lie between 0 and 1");
    checkDynamics(settings.dynamics());
    if (capacityRuns(settings) > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " runs in all");
    // The cost of a run grows with the square of the neurons, so a limit on runs alone would not
    // bound the work at other sizes.
    if (settings.neurons != kNeurons && capacityWeightTerms(settings) > kMaxCapacityWeightTerms)
        throw std::invalid_argument("at most 10^13 weight terms (trials * N^2 * 11 * P * (P + 1) / 2) in all");
}

// Leaves patterns alone: it names the row and is not a count, so the callers set it themselves.
void add(CapacityRow& sum, const CapacityRow& part)
{
    sum.stored += part.stored;
    sum.stable += part.stable;
    sum.recalled += part.recalled;
    sum.finalOverlap += part.finalOverlap;
}

// The sets of a network of other than 64 neurons, each batch from
// generators of its own, its counts in its own place, added in order at the
// end, so that the rows never depend on the threads.
std::optional<std::vector<CapacityRow>> measureSizedCapacity(const CapacitySettings& settings,
                                                             const std::stop_token& stop,
                                                             const CapacityProgress& progress, int threads)
{
    const int batchesPerRow = (settings.trials + kCapacityBatchTrials - 1) / kCapacityBatchTrials;
    std::vector<CapacityRow> counts(static_cast<std::size_t>(settings.maxPatterns * batchesPerRow));
    TrialBatches batches;
    batches.count = settings.maxPatterns * batchesPerRow;
    batches.run = [&](int batch, int) {
        // With 25 trials in batches of 10 there are 3 batches to a row, so batch 7 is p = 3, place
        // 1, and covers trials 10 to 19.
        const int p = batch / batchesPerRow + 1;
        const int place = batch % batchesPerRow;
        const auto n = static_cast<std::uint32_t>(settings.neurons);
        std::mt19937 draws(
            batchSeed({settings.seed, n, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(place)}));
        // Kept apart from draws, so that what the updates consume cannot change the patterns or
        // the flipped cells.
        UpdateGenerators generators(
            batchSeed({settings.ordersSeed(), n, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(place)}));
        CapacityRow& sum = counts[static_cast<std::size_t>(batch)];
        const int last = std::min(settings.trials, (place + 1) * kCapacityBatchTrials);
        for (int trial = place * kCapacityBatchTrials; trial < last; ++trial) {
            if (stop.stop_requested())
                return false;
            // The set is drawn first and its noise follows from the same generator, so each trial
            // depends on the ones before it in the batch.
            const PatternRows set = randomPatternRows(settings.neurons, p, settings.bias, draws);
            add(sum,
                countSizedPatternSet(set, settings.flips, settings.training, settings.dynamics(), draws, generators));
        }
        return true;
    };
    batches.done = stepsDone(batchesPerRow, settings.maxPatterns, progress, stop);
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;

    std::vector<CapacityRow> rows(static_cast<std::size_t>(settings.maxPatterns));
    for (int batch = 0; batch < batches.count; ++batch) {
        CapacityRow& row = rows[static_cast<std::size_t>(batch / batchesPerRow)];
        row.patterns = batch / batchesPerRow + 1;
        add(row, counts[static_cast<std::size_t>(batch)]);
    }
    return rows;
}

}  // namespace

long long capacityRuns(const CapacitySettings& settings)
{
    // Training on p patterns makes p runs, and 1 + 2 + ... + P is P * (P + 1) / 2. The division
    // comes last and is exact, because one of two neighbouring numbers is even. For 100 trials of
    // up to 20 patterns this gives 21000.
    return 1LL * settings.trials * settings.maxPatterns * (settings.maxPatterns + 1) / 2;
}

double capacityWeightTerms(const CapacitySettings& settings)
{
    const double n = settings.neurons;
    // Worked out in double, since the product can outgrow the integer types. 21000 runs of 100
    // neurons come to 21000 * 10000 * 11 = 2.31 * 10^9 terms.
    return static_cast<double>(capacityRuns(settings)) * n * n * (kStepLimit + 1);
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
    // This path takes two draws for a pattern and the one below takes 64, so the choice also
    // decides what the generator yields afterwards.
    if (bias == kUnbiasedPatterns)
        return randomPattern(generator);
    // A draw is one of 2^32 equally likely values. For a bias of 0.25 the bound is 1073741824, and
    // exactly a quarter of the values lie below it.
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
    if (settings.neurons != kNeurons)
        return measureSizedCapacity(settings, stop, progress, threads);
    const int batchesPerRow = (settings.trials + kCapacityBatchTrials - 1) / kCapacityBatchTrials;
    const auto patternsOf = [batchesPerRow](int batch) { return batch / batchesPerRow + 1; };
    const auto trialsOf = [&settings, batchesPerRow](int batch) {
        // The remainder is taken before the product: with 25 trials in batches of 10, batch 5 is
        // place 2 and gets min(10, 25 - 20) = 5 trials.
        return std::min(kCapacityBatchTrials, settings.trials - batch % batchesPerRow * kCapacityBatchTrials);
    };

    // Worker w holds the sets of its batch, set after set, and their rows.
    struct Worker {
        std::vector<Plane> patterns;
        std::vector<std::uint64_t> flips;
        UpdateGenerators generators;
        WeightMatrix weights;
        std::vector<CapacityRow> rows;
    };
    const int workers = trialWorkers(threads, settings.maxPatterns * batchesPerRow);
    std::vector<Worker> state(static_cast<std::size_t>(workers));
    // Each worker has a row for every p, because its batches may belong to different ones.
    for (Worker& worker : state)
        worker.rows.resize(static_cast<std::size_t>(settings.maxPatterns));
    const Dynamics dynamics = settings.dynamics();
    const bool drawsOrders = settings.update != UpdateMode::Synchronous;

    TrialBatches batches;
    batches.count = settings.maxPatterns * batchesPerRow;
    batches.run = [&](int batch, int w) {
        Worker& worker = state[w];
        const auto p = static_cast<std::size_t>(patternsOf(batch));
        // Seeded from the batch's place as a network of any other size is.
        const auto n = static_cast<std::uint32_t>(kNeurons);
        const auto setSize = static_cast<std::uint32_t>(p);
        const auto i = static_cast<std::uint32_t>(batch % batchesPerRow);
        std::mt19937 patternsAndNoise(batchSeed({settings.seed, n, setSize, i}));
        worker.patterns.clear();
        worker.flips.clear();
        // Draws the whole batch before any run. Within a trial all p patterns come before their
        // masks; mixing the two would change what a seed gives. The vectors stay parallel, so
        // flips[k] belongs to patterns[k].
        for (int trial = 0; trial < trialsOf(batch); ++trial) {
            const std::size_t first = worker.patterns.size();
            for (std::size_t k = 0; k < p; ++k)
                worker.patterns.push_back(randomPattern(patternsAndNoise, settings.bias));
            for (std::size_t k = first; k < worker.patterns.size(); ++k)
                worker.flips.push_back(flippedCellsMask(settings.flips, patternsAndNoise));
        }
        // Synchronous updates draw no orders, so the reseeding is skipped for them.
        if (drawsOrders)
            worker.generators.reseed(batchSeed({settings.ordersSeed(), n, setSize, i}));
        // Taken only when the vectors have stopped growing, as a push_back could move their
        // storage and leave the spans dangling.
        const std::span<const Plane> patterns(worker.patterns);
        const std::span<const std::uint64_t> flips(worker.flips);
        // Steps from set to set: with p = 3, sets start at 0, 3, 6 and so on. As p is at least 1,
        // the loop always moves on.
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
        // Sums one p over the workers; those that ran none of its batches add their untouched row.
        for (const Worker& worker : state)
            add(rows[p - 1], worker.rows[p - 1]);
    }
    return rows;
}

}  // namespace hopfield
