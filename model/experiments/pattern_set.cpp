#include "model/experiments/pattern_set.h"

#include "network/asynchronous_step.h"
#include "network/flipped_cells.h"
#include "network/hebbian_weights.h"
#include "network/output_judgement.h"
#include "network/weighted_update.h"

namespace hopfield {
namespace {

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
    for (int counter = 1; counter <= kStepLimit; ++counter)
        if (step(planes, weights, update, order) != Branch::Advance)
            break;
    return planes.plane(kStatePlane);
}

}  // namespace

CapacityRow countPatternSet(std::span<const Plane> patterns, std::span<const std::uint64_t> flips, UpdateMode update,
                            std::mt19937& order)
{
    const WeightValues weights = hebbianWeights(patterns);
    CapacityRow row;
    row.patterns = static_cast<int>(patterns.size());
    row.stored = row.patterns;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const Plane& pattern = patterns[k];
        // A state that no neuron would change stays in either mode.
        Plane output;
        weightedUpdate(weights, pattern, output);
        row.stable += output == pattern;
        row.recalled += finalState(weights, withCellsFlipped(pattern, flips[k]), update, order) == pattern;
    }
    return row;
}

}  // namespace hopfield
