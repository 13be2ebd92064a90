/*
 * Draws random patterns of +1 and -1, and counts how many of a set are fixed points and how many a
 * run from a flipped copy reaches again. The counting is written once as a template over anything
 * with the three updates, so that Hebb's rule can work from overlaps while the other rules go
 * through trained weights. Each run is a loop of presses, and the dynamics' mode picks the update.
 * The random generators are passed in and carry on from pattern to pattern, so the same counts
 * need the same generator states at the start.
 */
#include "model/experiments/sized_pattern_set.h"

#include "model/memory/associative_memory.h"
#include "network/asynchronous_step.h"
#include "network/hebb_fields.h"
#include "network/real_update.h"
#include "network/uniform_below.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace hopfield {
namespace {

// The real weights behind the same updates as HebbFields.
struct RealNetwork {
    RealWeights weights;

    void synchronousUpdate(double threshold, std::span<const double> state, std::span<double> output) const
    {
        realSynchronousUpdate(weights, threshold, state, output);
    }
    void orderedUpdate(double threshold, std::span<const int> order, std::span<double> state) const
    {
        realOrderedUpdate(weights, threshold, order, state);
    }
    void stochasticUpdate(const StochasticUpdate& update, std::span<const int> order, std::mt19937& noise,
                          std::span<double> state) const
    {
        realStochasticUpdate(weights, update, order, noise, state);
    }
};

// One press of the run under the dynamics, in place.
template<class Network>
void press(const Network& network, const Training& training, const Dynamics& dynamics, UpdateGenerators& generators,
           std::vector<int>& order, std::vector<double>& state, std::vector<double>& output)
{
    const double threshold = thresholdUnder(training.rule, dynamics);
    if (dynamics.mode == UpdateMode::Synchronous) {
        // Every cell must read the old state, so the result goes to a second buffer; after the
        // swap `output` holds stale values that the next press overwrites.
        network.synchronousUpdate(threshold, state, output);
        state.swap(output);
        return;
    }
    // Reset on every press: the flips leave `order` partly shuffled, and the sequential mode must
    // visit the neurons from 0 upwards.
    std::iota(order.begin(), order.end(), 0);
    if (dynamics.mode != UpdateMode::Sequential)
        shuffleNeurons(order, generators.order);
    if (dynamics.mode == UpdateMode::Stochastic)
        network.stochasticUpdate(
            {threshold, textbookFieldScale(training.rule, static_cast<int>(state.size())), dynamics.temperature}, order,
            generators.noise, state);
    else
        network.orderedUpdate(threshold, order, state);
}

template<class Network>
CapacityRow countWith(const Network& network, const PatternRows& patterns, int flips, const Training& training,
                      const Dynamics& dynamics, std::mt19937& noise, UpdateGenerators& generators)
{
    const auto n = static_cast<std::size_t>(patterns.neurons);
    const double threshold = thresholdUnder(training.rule, dynamics);
    std::vector<int> order(n);
    std::vector<double> state(n);
    std::vector<double> output(n);
    std::vector<double> before(n);
    CapacityRow row;
    row.patterns = patterns.count;
    row.stored = patterns.count;
    for (int k = 0; k < patterns.count; ++k) {
        const std::span<const double> pattern = patterns.pattern(k);
        network.synchronousUpdate(threshold, pattern, output);
        // Stability is tested with one synchronous update whatever the mode of the dynamics, by
        // exact comparison, and adds 0 or 1.
        row.stable += std::equal(output.begin(), output.end(), pattern.begin());

        state.assign(pattern.begin(), pattern.end());
        // The first `flips` places of a partial Fisher-Yates shuffle.
        std::iota(order.begin(), order.end(), 0);
        for (int f = 0; f < flips; ++f) {
            // Picks among the places not yet used, so no cell is flipped twice: with n = 100 and f
            // = 3 the draw is below 97 and the pick lies in 3 to 99. `flips` must not exceed n, or
            // no place would be left to draw from.
            const auto pick = f + static_cast<int>(uniformBelow(noise, static_cast<std::uint32_t>(n) - f));
            std::swap(order[static_cast<std::size_t>(f)], order[static_cast<std::size_t>(pick)]);
            state[static_cast<std::size_t>(order[static_cast<std::size_t>(f)])] *= -1;
        }
        bool settled = false;
        for (int step = 0; step < kStepLimit && !settled; ++step) {
            // A press that changes nothing ends the run, in the stochastic mode too, where it may
            // happen by chance. A synchronous run that swaps between two states never settles and
            // uses up kStepLimit.
            before = state;
            press(network, training, dynamics, generators, order, state, output);
            settled = state == before;
        }
        // A run cut off at the limit does not count as recalled, even if its last state equals the
        // pattern.
        row.recalled += settled && std::equal(state.begin(), state.end(), pattern.begin());
        // Added for unsettled runs as well. For +1 and -1 the product is n less twice the
        // differing cells: 100 cells with 10 wrong give 80.
        row.finalOverlap += std::llround(std::inner_product(state.begin(), state.end(), pattern.begin(), 0.0));
    }
    return row;
}

}  // namespace

PatternRows randomPatternRows(int neurons, int count, double bias, std::mt19937& generator)
{
    PatternRows rows;
    rows.neurons = neurons;
    rows.count = count;
    rows.cells.reserve(static_cast<std::size_t>(neurons) * static_cast<std::size_t>(count));
    // The generator's draws cover 0 to 2^32 - 1, so a bias of 0.5 puts the limit at 2147483648 and
    // half of the draws below it; a bias of 1 makes every cell +1, and 0 makes every cell -1.
    const double below = bias * 4294967296.0;
    for (int cell = 0; cell < neurons * count; ++cell)
        rows.cells.push_back(static_cast<double>(generator()) < below ? 1.0 : -1.0);
    return rows;
}

CapacityRow countSizedPatternSet(const PatternRows& patterns, int flips, const Training& training,
                                 const Dynamics& dynamics, std::mt19937& noise, UpdateGenerators& generators)
{
    // Hebb's fields come from the overlaps, p products a field, where the
    // weights would take N products a field and N^2 p to train.
    if (training.rule == LearningRule::Hebb)
        return countWith(HebbFields(patterns, training.selfConnections), patterns, flips, training, dynamics, noise,
                         generators);
    // The temporary network lives until countWith returns, which is as long as its reference is
    // used.
    return countWith(RealNetwork{trainRealWeights(patterns, training)}, patterns, flips, training, dynamics, noise,
                     generators);
}

}  // namespace hopfield
