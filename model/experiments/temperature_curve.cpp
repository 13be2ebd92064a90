/*
 * Measures how close stochastic runs stay to a stored sample at each temperature, as a mean
 * overlap with its interval. The settings are checked first, then weights are trained once and
 * read by all the runs. The runs are cut into numbered batches of a single temperature and handed
 * to runTrialBatches as three callbacks: one draws a seed, one runs the batch and one reports
 * progress. Every run writes its mean to a slot of its own, and the slots are summed up only after
 * all the batches have ended.
 */
#include "model/experiments/temperature_curve.h"

#include "network/asynchronous_step.h"
#include "network/real_update.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

// Called before any training, so bad settings cost nothing. At least 2 runs are needed because the
// interval divides by the number of runs less 1.
void checkBounds(const TemperatureSettings& settings)
{
    if (settings.sample < 0 || settings.sample >= kSamplePlanes)
        throw std::invalid_argument("the sample must lie between 0 and " + std::to_string(kSamplePlanes - 1));
    if (settings.temperatures.empty() || settings.temperatures.size() > kMaxTemperatures)
        throw std::invalid_argument("between 1 and " + std::to_string(kMaxTemperatures) + " temperatures");
    for (const double temperature : settings.temperatures)
        if (!(std::isfinite(temperature) && temperature > 0))
            throw std::invalid_argument("every temperature must be a number above 0");
    if (settings.sweeps < 1 || settings.sweeps > kMaxTemperatureSweeps)
        throw std::invalid_argument("sweeps must lie between 1 and " + std::to_string(kMaxTemperatureSweeps));
    if (settings.runs < 2 || settings.runs > kMaxBasinTrials)
        throw std::invalid_argument("runs must lie between 2 and " + std::to_string(kMaxBasinTrials));
    // The leading 1LL makes the whole product 64 bits wide, so a large request is compared with
    // the limit instead of overflowing an int.
    if (1LL * settings.sweeps * settings.runs * static_cast<long long>(settings.temperatures.size())
        > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " sweeps in all");
}

// Counts equal cells rather than multiplying values, so the result stays within -1 and 1 whatever
// the sample holds: 90 % equal cells give 0.8, half of them 0.
double overlap(std::span<const double> state, const RealNeurons& sample)
{
    int equal = 0;
    for (int n = 0; n < kNeurons; ++n)
        equal += state[n] == sample[n];
    return 2.0 * equal / kNeurons - 1;
}

}  // namespace

std::optional<std::vector<TemperaturePoint>> measureTemperatureCurve(const AssociativeMemory& memory,
                                                                     const TemperatureSettings& settings,
                                                                     const std::stop_token& stop,
                                                                     const TemperatureProgress& progress, int threads)
{
    checkBounds(settings);
    WeightMatrix trained;
    trained.train(memory.planes(), memory.training());
    const RealWeights weights = trained.asRealWeights();
    const LearningRule rule = memory.training().rule;
    const double threshold = thresholdUnder(rule, memory.dynamics());
    const double fieldScale = textbookFieldScale(rule, kNeurons);
    // The overlap is measured against the sample itself, while the runs start from its drawn form;
    // the two need not be equal.
    const RealNeurons sample = neuronValuesOf(memory.sample(settings.sample));
    const RealNeurons start = neuronValuesOf(asDrawing(memory.sample(settings.sample)));

    const int temperatures = static_cast<int>(settings.temperatures.size());
    // Rounded up so that the last batch takes the remainder: 25 runs in batches of 10 make 3
    // batches, the last with 5 runs.
    const int batchesPerTemperature = (settings.runs + kTemperatureBatchRuns - 1) / kTemperatureBatchRuns;
    // overlaps[t][run], each slot written by the one batch that holds the run.
    std::vector<std::vector<double>> overlaps(static_cast<std::size_t>(temperatures),
                                              std::vector<double>(static_cast<std::size_t>(settings.runs)));
    // What one worker changes while it runs, kept apart so that the batches need no lock; `seed`
    // carries the draw's result to the run of the same batch.
    struct Worker {
        std::uint32_t seed = 0;
        UpdateGenerators generators;
        std::vector<int> order = std::vector<int>(kNeurons);
        RealNeurons state;
    };
    // Indexed by the worker number that runTrialBatches passes, so it must have at least as many
    // entries as that call has workers.
    std::vector<Worker> state(static_cast<std::size_t>(trialWorkers(threads, temperatures * batchesPerTemperature)));
    std::mt19937 seeds(settings.seed);
    TrialBatches batches;
    batches.count = temperatures * batchesPerTemperature;
    // The draws happen one at a time in batch order, so a batch gets the same seed whichever
    // worker takes it.
    batches.draw = [&](int, int w) { state[w].seed = seeds(); };
    batches.run = [&](int batch, int w) {
        Worker& worker = state[w];
        // Seeded here rather than in the draw, which the workers take in turns.
        worker.generators.reseed(worker.seed);
        // Batches are numbered temperature by temperature: with 3 to a temperature, batch 7 is the
        // third temperature's second and starts at run 10.
        const int t = batch / batchesPerTemperature;
        const int first = batch % batchesPerTemperature * kTemperatureBatchRuns;
        const StochasticUpdate update{threshold, fieldScale, settings.temperatures[t]};
        for (int run = first; run < std::min(settings.runs, first + kTemperatureBatchRuns); ++run) {
            // Asked once per run, so a stop waits for the sweeps of the current run; the
            // unfinished batch is then not marked as run.
            if (stop.stop_requested())
                return false;
            // Each run starts afresh from the same state, but the generators carry on through the
            // batch, so its runs differ.
            worker.state = start;
            double sum = 0;
            for (int sweep = 0; sweep < settings.sweeps; ++sweep) {
                shuffleNeurons(worker.order, worker.generators.order);
                realStochasticUpdate(weights, update, worker.order, worker.generators.noise, worker.state);
                sum += overlap(worker.state, sample);
            }
            overlaps[t][run] = sum / settings.sweeps;
        }
        return true;
    };
    batches.done = stepsDone(batchesPerTemperature, temperatures, progress, stop);
    // After a stop some slots may still hold their initial zeros, so no partial curve is returned.
    if (!runTrialBatches(batches, threads, stop))
        return std::nullopt;

    std::vector<TemperaturePoint> curve;
    curve.reserve(static_cast<std::size_t>(temperatures));
    for (int t = 0; t < temperatures; ++t)
        curve.push_back({settings.temperatures[t], studentInterval(overlaps[t])});
    return curve;
}

}  // namespace hopfield
