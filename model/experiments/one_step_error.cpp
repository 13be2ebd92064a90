/*
 * Measures how often a single update step flips a neuron of a stored pattern. After the bounds
 * check, measureOneStepError splits each p's trials into batches, and each worker draws random
 * sets and writes their flip counts into a table of rows by trials. Only when all batches are
 * through does the calling thread turn the table into one result row for each p.
 */
#include "model/experiments/one_step_error.h"

#include "model/experiments/batch_seed.h"
#include "network/bit_patterns.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

void checkBounds(const OneStepSettings& settings)
{
    checkExperimentNeurons(settings.neurons);
    if (settings.patterns.empty())
        throw std::invalid_argument("at least one number of patterns is needed");
    for (const int p : settings.patterns)
        if (p < 1 || p > kMaxOneStepPatterns)
            throw std::invalid_argument("patterns must lie between 1 and " + std::to_string(kMaxOneStepPatterns));
    // At least two trials, since an interval drawn from the spread of the trials' shares needs
    // more than one of them.
    if (settings.trials < 2 || settings.trials > kMaxOneStepTrials)
        throw std::invalid_argument("trials must lie between 2 and " + std::to_string(kMaxOneStepTrials));
    if (oneStepTerms(settings) > kMaxOneStepTerms)
        throw std::invalid_argument("at most 10^12 field terms (trials * patterns^2 * neurons) in all");
}

}  // namespace

double oneStepTerms(const OneStepSettings& settings)
{
    double terms = 0;
    // The cast comes first so that the product is formed in double, where int could overflow. For
    // 100 trials, p = 10 and 120 neurons it adds 1,200,000.
    for (const int p : settings.patterns)
        terms += static_cast<double>(settings.trials) * p * p * settings.neurons;
    return terms;
}

std::optional<std::vector<OneStepRow>> measureOneStepError(const OneStepSettings& settings, const std::stop_token& stop,
                                                           const OneStepProgress& progress, int threads)
{
    checkBounds(settings);
    const int rows = static_cast<int>(settings.patterns.size());
    const int batchesPerRow = (settings.trials + kOneStepBatchTrials - 1) / kOneStepBatchTrials;
    // Each trial's flips in its own place, so that the rows never depend on
    // the order in which the workers finish.
    std::vector<long long> trialFlips(static_cast<std::size_t>(rows) * static_cast<std::size_t>(settings.trials));

    TrialBatches batches;
    batches.count = rows * batchesPerRow;
    batches.run = [&](int batch, int) {
        const int row = batch / batchesPerRow;
        const int place = batch % batchesPerRow;
        const int p = settings.patterns[static_cast<std::size_t>(row)];
        // Under Hebb's rule each pattern of +1 and -1 cells adds 1 to a neuron's weight on itself,
        // so p patterns make p.
        const int selfWeight = settings.selfConnections == SelfConnections::Keep ? p : 0;
        // Seeded with p itself rather than its row, so a p listed twice gives two equal rows.
        MersenneTwister generator(
            batchSeed({settings.seed, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(place)}));
        BitPatterns set(settings.neurons);
        const int first = place * kOneStepBatchTrials;
        const int last = std::min(settings.trials, first + kOneStepBatchTrials);
        for (int trial = first; trial < last; ++trial) {
            if (stop.stop_requested())
                return false;
            // The set is reused from trial to trial and must be emptied, or it would still hold
            // the last trial's patterns.
            set.clear();
            for (int k = 0; k < p; ++k)
                set.addRandom(generator);
            trialFlips[static_cast<std::size_t>(row) * static_cast<std::size_t>(settings.trials)
                       + static_cast<std::size_t>(trial)]
                = oneStepFlips(set, selfWeight);
        }
        return true;
    };
    batches.done = stepsDone(batchesPerRow, rows, progress, stop);
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;

    std::vector<OneStepRow> result;
    std::vector<double> shares(static_cast<std::size_t>(settings.trials));
    for (int row = 0; row < rows; ++row) {
        OneStepRow out;
        out.patterns = settings.patterns[static_cast<std::size_t>(row)];
        // 1LL widens the product before it is formed. With p = 10 and 120 neurons a trial has 1200
        // neuron steps, so 36 flips are a share of 0.03.
        const long long perTrial = 1LL * out.patterns * settings.neurons;
        for (int trial = 0; trial < settings.trials; ++trial) {
            const long long flips = trialFlips[static_cast<std::size_t>(row) * static_cast<std::size_t>(settings.trials)
                                               + static_cast<std::size_t>(trial)];
            out.flips += flips;
            shares[static_cast<std::size_t>(trial)] = static_cast<double>(flips) / static_cast<double>(perTrial);
        }
        out.neuronSteps = perTrial * settings.trials;
        // Every trial of a row has the same number of neuron steps, so the mean of these shares
        // equals the row's flips over its neuronSteps. The shares are overwritten in full for the
        // next row.
        out.error = studentInterval(shares);
        result.push_back(out);
    }
    return result;
}

}  // namespace hopfield
