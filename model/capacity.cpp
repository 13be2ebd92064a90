/*
 * Counts how many random patterns a Hebbian network keeps as fixed points and how many it recovers
 * from noise. For each p, measureCapacity draws fresh sets and adds up what measurePatternSet
 * finds in them. That method trains weights on one set, tests each pattern with a single update,
 * and hands a noisy copy to finalState, which repeats step until the run ends. Patterns and noise
 * share one generator, drawn set by set, while the asynchronous neuron orders come from another.
 */
#include "model/capacity.h"

#include "model/basin_table.h"
#include "network/asynchronous_step.h"
#include "network/flipped_cells.h"
#include "network/hebbian_weights.h"
#include "network/output_judgement.h"
#include "network/weighted_update.h"

#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

// Makes one press on the planes. The asynchronous mode takes a fresh random neuron order for each
// press; the synchronous one computes the whole output from the unchanged state and only then
// judges it.
Branch step(PlaneStore& planes, const WeightValues& weights, UpdateMode update, std::mt19937& order)
{
    if (update == UpdateMode::Asynchronous)
        return asynchronousStep(planes, weights, randomNeuronOrder(order));
    weightedUpdate(weights, planes.plane(kStatePlane), planes.plane(kOutputPlane));
    return judgeOutput(planes);
}

// A run as AssociativeMemory makes it after a reset: every press is counted
// until an exact match, a cycle, or the advance of the tenth.
Plane finalState(const WeightValues& weights, const Plane& drawing, UpdateMode update, std::mt19937& order)
{
    PlaneStore planes;
    for (const int plane : {kOutputPlane, kLastOutputPlane, kEarlierOutputPlane})
        planes.fill(plane, kClear);
    planes.setPlane(kStatePlane, drawing);
    // Any branch but Advance ends the run early; otherwise it stops after kStepLimit presses.
    // Either way the state plane is the answer.
    for (int counter = 1; counter <= kStepLimit; ++counter)
        if (step(planes, weights, update, order) != Branch::Advance)
            break;
    return planes.plane(kStatePlane);
}

void checkBounds(const CapacitySettings& settings)
{
    if (settings.maxPatterns < 1 || settings.maxPatterns > kMaxCapacityPatterns)
        throw std::invalid_argument("patterns must lie between 1 and " + std::to_string(kMaxCapacityPatterns));
    if (settings.trials < 1 || settings.trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    if (settings.flips < 0 || settings.flips > kNeurons)
        throw std::invalid_argument("flipped cells must lie between 0 and " + std::to_string(kNeurons));
    // Tested after the single ranges. With 100000 trials, 16 patterns make 100000 * 16 * 17 / 2 =
    // 13600000 runs, just within the limit, and 17 are refused.
    if (capacityRuns(settings) > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " runs in all");
}

}  // namespace

long long capacityRuns(const CapacitySettings& settings)
{
    return 1LL * settings.trials * settings.maxPatterns * (settings.maxPatterns + 1) / 2;
}

Plane randomPattern(std::mt19937& generator)
{
    // The first draw fills neurons 0 to 31, the second 32 to 63. Drawing them in separate
    // statements fixes which comes first, since the operands of | have no set order of evaluation.
    const std::uint64_t low = generator();
    const std::uint64_t bits = low | std::uint64_t{generator()} << 32;
    Plane pattern;
    for (int n = 0; n < kNeurons; ++n)
        pattern[columnOfNeuron(n)][rowOfNeuron(n)] = (bits >> n & 1) != 0 ? kSet : kClear;
    return pattern;
}

CapacityRow measurePatternSet(std::span<const Plane> patterns, int flips, UpdateMode update, std::mt19937& noise,
                              std::mt19937& order)
{
    const WeightValues weights = hebbianWeights(patterns);
    CapacityRow row;
    row.patterns = static_cast<int>(patterns.size());
    row.stored = row.patterns;
    for (const Plane& pattern : patterns) {
        // A state that no neuron would change stays in either mode.
        Plane output;
        weightedUpdate(weights, pattern, output);
        // The comparison adds 1 when true, so the row counts patterns.
        row.stable += output == pattern;
        row.recalled += finalState(weights, withFlippedCells(pattern, flips, noise), update, order) == pattern;
    }
    return row;
}

std::optional<std::vector<CapacityRow>> measureCapacity(const CapacitySettings& settings, const std::stop_token& stop,
                                                        const CapacityProgress& progress)
{
    checkBounds(settings);
    std::mt19937 patternsAndNoise(settings.seed);
    // Orders have their own generator, so asynchronous presses never shift the patterns and noise
    // drawn after them.
    std::mt19937 order(settings.seed);
    std::vector<CapacityRow> rows;
    std::vector<Plane> patterns;
    for (int p = 1; p <= settings.maxPatterns; ++p) {
        CapacityRow row;
        row.patterns = p;
        for (int trial = 0; trial < settings.trials; ++trial) {
            if (stop.stop_requested())
                return std::nullopt;
            patterns.clear();
            for (int k = 0; k < p; ++k)
                patterns.push_back(randomPattern(patternsAndNoise));
            const CapacityRow set
                = measurePatternSet(patterns, settings.flips, settings.update, patternsAndNoise, order);
            // Adds p for each set: p = 3 with 100 trials stores 300, the divisor of both shares.
            row.stored += set.stored;
            row.stable += set.stable;
            row.recalled += set.recalled;
        }
        rows.push_back(row);
        if (progress)
            progress(p, settings.maxPatterns);
    }
    return rows;
}

}  // namespace hopfield
