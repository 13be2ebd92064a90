#include "model/experiments/pattern_set.h"

#include "model/memory/associative_memory.h"
#include "network/flipped_cells.h"
#include "network/network_step.h"

namespace hopfield {
namespace {

// A run as AssociativeMemory makes it after a reset: every press is counted
// until an exact match, a cycle, or the advance of the tenth.
Plane finalState(const WeightMatrix& weights, const Plane& drawing, const Dynamics& dynamics,
                 UpdateGenerators& generators)
{
    PlaneStore planes;
    for (const int plane : {kOutputPlane, kLastOutputPlane, kEarlierOutputPlane})
        planes.fill(plane, kClear);
    planes.setPlane(kStatePlane, drawing);
    for (int counter = 1; counter <= kStepLimit; ++counter)
        if (networkStep(planes, weights, dynamics, generators) != Branch::Advance)
            break;
    return planes.plane(kStatePlane);
}

int overlap(const Plane& a, const Plane& b)
{
    int sum = 0;
    for (std::size_t column = 0; column < a.size(); ++column)
        for (std::size_t row = 0; row < a[column].size(); ++row)
            sum += a[column][row] * b[column][row];
    return sum;
}

}  // namespace

CapacityRow countPatternSet(std::span<const Plane> patterns, std::span<const std::uint64_t> flips,
                            const Training& training, const Dynamics& dynamics, WeightMatrix& weights,
                            UpdateGenerators& generators)
{
    weights.train(patterns, training);
    CapacityRow row;
    row.patterns = static_cast<int>(patterns.size());
    row.stored = row.patterns;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const Plane& pattern = patterns[k];
        // A state that no neuron would change stays under every order but the stochastic one.
        row.stable += synchronousOutput(weights, dynamics, pattern) == pattern;
        const Plane last = finalState(weights, withCellsFlipped(pattern, flips[k]), dynamics, generators);
        row.recalled += last == pattern;
        row.finalOverlap += overlap(last, pattern);
    }
    return row;
}

}  // namespace hopfield
