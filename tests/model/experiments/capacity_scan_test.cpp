/*
 * Checks that the number of patterns a network holds grows with its neurons and with the learning
 * rule, and that a single pattern comes back from flipped cells. The scan tests build their
 * settings through one helper with a fixed seed, so rows can be compared exactly between thread
 * counts and neuron lists. The last test leaves the scan aside and counts one pattern set
 * directly, with generators of its own.
 */
#include "model/experiments/capacity_scan.h"

#include "model/experiments/sized_pattern_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace hopfield {
namespace {

CapacityScanSettings scan(std::vector<int> neurons, LearningRule rule, int trials = 30)
{
    CapacityScanSettings settings;
    settings.neurons = std::move(neurons);
    settings.training.rule = rule;
    settings.trials = trials;
    settings.seed = 11;
    return settings;
}

TEST(CapacityScan, GrowsWithTheNeuronsAndWithTheRule)
{
    const std::vector<CapacityScanRow> hebb = *measureCapacityScan(scan({16, 32, 64, 128}, LearningRule::Hebb));
    ASSERT_EQ(hebb.size(), 4u);
    for (std::size_t k = 1; k < hebb.size(); ++k)
        EXPECT_GE(hebb[k].capacity, hebb[k - 1].capacity) << hebb[k].neurons << " neurons";
    EXPECT_GT(hebb[3].capacity, hebb[0].capacity);
    // N / (2 ln N) is 13.2 at 128 neurons; 0.138 N, the capacity of
    // near-stable states, 17.7.
    EXPECT_GE(hebb[3].capacity, 6);
    EXPECT_LE(hebb[3].capacity, 18);
    // Both 64-neuron scans share the seed and trials of the Hebb scan, so they are held against
    // hebb[2], its 64-neuron row.
    const int storkey = measureCapacityScan(scan({64}, LearningRule::Storkey))->front().capacity;
    const int projection = measureCapacityScan(scan({64}, LearningRule::Projection))->front().capacity;
    EXPECT_GT(storkey, hebb[2].capacity);
    EXPECT_GE(projection, storkey);
}

TEST(CapacityScan, IsTheSameOnAnyThreadsAndInAnyList)
{
    CapacityScanSettings settings = scan({16, 48}, LearningRule::Hebb, 23);
    settings.dynamics.mode = UpdateMode::Asynchronous;
    const std::vector<CapacityScanRow> one = *measureCapacityScan(settings, {}, {}, 1);
    for (const int threads : {2, 3, 8})
        EXPECT_EQ(*measureCapacityScan(settings, {}, {}, threads), one) << threads << " threads";
    // With 48 alone in the list its row moves from index 1 to index 0. It must still equal one[1],
    // so a size's result may not depend on its place or on the sizes before it.
    settings.neurons = {48};
    EXPECT_EQ(measureCapacityScan(settings, {}, {}, 3)->front(), one[1]);
}

TEST(CapacityScan, RefusesSettingsOutOfRange)
{
    const std::function<void(CapacityScanSettings&)> changes[] = {
        [](CapacityScanSettings& s) { s.neurons = {}; },
        [](CapacityScanSettings& s) {
            s.neurons = {32, 8};  // falling
        },
        [](CapacityScanSettings& s) { s.neurons = {2048}; },
        [](CapacityScanSettings& s) { s.trials = 0; },
        [](CapacityScanSettings& s) { s.noiseShare = 1.5; },
        [](CapacityScanSettings& s) { s.recallShare = 0; },
        [](CapacityScanSettings& s) {
            s.dynamics.mode = UpdateMode::Stochastic;
            s.dynamics.temperature = 0;
        },
    };
    for (const auto& change : changes) {
        // Each case starts from fresh settings that the first test shows to be accepted, so the
        // throw can only come from the one change.
        CapacityScanSettings settings = scan({32}, LearningRule::Hebb);
        change(settings);
        EXPECT_THROW(measureCapacityScan(settings), std::invalid_argument);
    }
}

TEST(SizedPatternSet, OnePatternComesBackFromLessThanHalfItsCellsFlipped)
{
    std::mt19937 draws(2);
    UpdateGenerators generators(3);
    // The covariance rule centres the cells on their mean, which a single
    // pattern's own cells make uneven: not a rule for this case.
    for (const LearningRule rule : {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection}) {
        const PatternRows one = randomPatternRows(40, 1, 0.5, draws);
        // With 19 of 40 cells flipped the overlap is 40 - 38 = 2. Under Hebb's rule without
        // self-connections the field, in units of the weight, is p(i) times 2 - 1 = 1 at a right
        // cell and 2 + 1 = 3 at a flipped one, so both turn to the pattern. With 21 flipped the
        // overlap is -2, the factors are -3 and -1, and both turn to the inverse.
        const CapacityRow row = countSizedPatternSet(one, 19, {rule, SelfConnections::Zero}, {}, draws, generators);
        EXPECT_EQ(row.stable, 1) << nameOf(rule);
        EXPECT_EQ(row.recalled, 1) << nameOf(rule);
        // Past half, the run falls into the inverse.
        EXPECT_EQ(countSizedPatternSet(one, 21, {rule, SelfConnections::Zero}, {}, draws, generators).recalled, 0)
            << nameOf(rule);
    }
}

}  // namespace
}  // namespace hopfield
