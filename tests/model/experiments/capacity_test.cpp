/*
 * Checks the measured capacity, the shares of stored patterns that are stable and that are
 * recalled from flipped cells, for sets of growing size. Some tests compare rows with known
 * results or with a second count through the memory; others compare whole runs that differ in
 * threads, seeds or update order. These comparisons are exact, so they rest on which generator
 * draws what and in which order. The learning rules are compared through a helper that adds up
 * many small sets.
 */
#include "model/experiments/capacity.h"

#include "model/experiments/basin_table.h"
#include "model/experiments/pattern_set.h"
#include "network/flipped_cells.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hopfield {
namespace {

// Draws one mask for each pattern, in pattern order, from the caller's generator. A second
// generator with the same seed repeats the masks only if it is drawn from in that same order,
// which the count through the memory relies on.
std::vector<std::uint64_t> flipMasks(std::size_t patterns, int flips, std::mt19937& noise)
{
    std::vector<std::uint64_t> masks;
    masks.reserve(patterns);
    for (std::size_t k = 0; k < patterns; ++k)
        masks.push_back(flippedCellsMask(flips, noise));
    return masks;
}

// One pattern gives w(i, j) = p(i) p(j): it is a fixed point, a state at
// fewer than half its cells from it comes back on the first press, overlap
// 1, and a state beyond half of them falls to the inverse, overlap -1.
TEST(Capacity, OnePatternIsAlwaysStableAndRecalledOrInvertedBeyondHalfItsCells)
{
    CapacitySettings settings;
    settings.maxPatterns = 1;
    settings.trials = 50;
    for (const auto& [neurons, update] :
         {std::pair{64, UpdateMode::Synchronous}, std::pair{64, UpdateMode::Asynchronous},
          std::pair{300, UpdateMode::Synchronous}, std::pair{100, UpdateMode::Asynchronous}}) {
        settings.neurons = neurons;
        settings.update = update;
        // 20 flips are fewer than half the cells at each size: of 64 cells they leave an overlap
        // of 64 - 40 = 24, which is still on the pattern's side.
        settings.flips = 20;
        const auto rows = measureCapacity(settings);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front().patterns, 1);
        EXPECT_EQ(rows->front().stored, 50);
        EXPECT_EQ(rows->front().stableShare(), 1.0);
        EXPECT_EQ(rows->front().recalledShare(), 1.0);
        EXPECT_EQ(rows->front().meanOverlap(neurons), 1.0);

        // Ten cells past half leave the same overlap of -20 at each size, such as 64 - 2 * 42 or
        // 300 - 2 * 160, so the start lies on the inverse's side.
        settings.flips = neurons / 2 + 10;
        const auto inverted = measureCapacity(settings);
        EXPECT_EQ(inverted->front().recalledShare(), 0.0);
        EXPECT_EQ(inverted->front().meanOverlap(neurons), -1.0) << neurons << " neurons";
    }
}

// The same patterns and noise, counted through the memory the window uses,
// the patterns as its samples and the planes it does not need all 0.
TEST(Capacity, AgreesWithACountThroughTheMemory)
{
    for (const int flips : {0, 8, 16}) {
        std::mt19937 generator(static_cast<std::uint32_t>(flips) + 3);
        std::vector<Plane> patterns;
        SamplePlanes samples{};
        for (int k = 0; k < 6; ++k) {
            patterns.push_back(randomPattern(generator));
            samples[k] = patterns.back();
        }
        AssociativeMemory memory;
        memory.replaceSamples(testing_support::samplesOfValues(samples));
        memory.train();

        std::mt19937 noise(99);
        UpdateGenerators generators;
        WeightMatrix weights;
        const CapacityRow row
            = countPatternSet(patterns, flipMasks(patterns.size(), flips, noise), {}, {}, weights, generators);

        // Seeded as the generator behind the masks above, and drawn from once for each pattern in
        // the same order, so each pattern gets the same cells flipped in both counts.
        std::mt19937 sameNoise(99);
        int stable = 0;
        int recalled = 0;
        long long overlap = 0;
        for (const Plane& pattern : patterns) {
            // The memory is reset before each run, since both runs of a pattern share it. The
            // first run draws the pattern whole and presses once: if the state is still the
            // pattern, it is a fixed point.
            memory.reset();
            memory.drawInput(pattern);
            memory.press();
            stable += memory.state() == pattern;
            memory.reset();
            memory.drawInput(withFlippedCells(pattern, flips, sameNoise));
            while (!memory.finished())
                memory.press();
            recalled += memory.state() == pattern;
            // Each product is 1 where state and pattern agree and -1 where they differ, so a
            // pattern brought back whole adds 64 and one with 3 wrong cells 64 - 6 = 58. The sum
            // stays an integer and can be compared exactly with the row's total.
            for (int n = 0; n < kNeurons; ++n)
                overlap
                    += memory.state()[columnOfNeuron(n)][rowOfNeuron(n)] * pattern[columnOfNeuron(n)][rowOfNeuron(n)];
        }
        EXPECT_EQ(row.stored, 6);
        EXPECT_EQ(row.finalOverlap, overlap) << flips << " flips";
        EXPECT_EQ(row.stable, stable) << flips << " flips";
        EXPECT_EQ(row.recalled, recalled) << flips << " flips";
    }
}

TEST(Capacity, ASeedRepeatsTheRowsAndBothModesSeeTheSamePatterns)
{
    CapacitySettings settings;
    settings.maxPatterns = 12;
    settings.trials = 10;
    const auto sync = measureCapacity(settings);
    settings.update = UpdateMode::Asynchronous;
    const auto async = measureCapacity(settings);
    ASSERT_EQ(sync->size(), 12u);
    bool fallen = false;
    for (std::size_t p = 0; p < sync->size(); ++p) {
        EXPECT_EQ((*sync)[p].patterns, static_cast<int>(p) + 1);
        // Row p stands for sets of p + 1 patterns, and each of the 10 trials stores a whole set:
        // 10 at the first row, 120 at the last.
        EXPECT_EQ((*sync)[p].stored, 10 * (static_cast<int>(p) + 1));
        EXPECT_EQ((*sync)[p].stable, (*async)[p].stable) << "fixed points do not depend on the order";
        // Without one row that loses patterns, the equal stable counts above would prove little,
        // as they could all simply be full.
        fallen = fallen || (*sync)[p].stable < (*sync)[p].stored;
    }
    EXPECT_TRUE(fallen) << "12 random patterns are more than 64 neurons hold";
    const auto again = measureCapacity(settings);
    for (std::size_t p = 0; p < async->size(); ++p)
        EXPECT_EQ((*again)[p].recalled, (*async)[p].recalled);
}

// The order seed starts the asynchronous and stochastic orders' draws alone:
// the patterns, their noise and so the fixed points stay, the same seed
// given or left to the noise seed gives the same rows, and the orders that
// draw nothing ignore it.
TEST(Capacity, TheOrderSeedMovesOnlyTheOrdersThatDraw)
{
    CapacitySettings settings;
    settings.maxPatterns = 8;
    settings.trials = 20;
    settings.flips = 10;
    for (const auto& [update, draws] :
         {std::pair{UpdateMode::Synchronous, false}, std::pair{UpdateMode::Asynchronous, true},
          std::pair{UpdateMode::Sequential, false}, std::pair{UpdateMode::Stochastic, true}}) {
        settings.update = update;
        // The pass before left 8 here. It has to be cleared, or the reference run would not fall
        // back on the noise seed.
        settings.orderSeed.reset();
        const auto byNoiseSeed = measureCapacity(settings);
        settings.orderSeed = settings.seed;
        EXPECT_EQ(*measureCapacity(settings), *byNoiseSeed) << static_cast<int>(update);
        // This has to differ from settings.seed, or the orders that draw would have nothing to
        // move them.
        settings.orderSeed = 8;
        const auto other = measureCapacity(settings);
        bool moved = false;
        for (std::size_t p = 0; p < other->size(); ++p) {
            EXPECT_EQ((*other)[p].stable, (*byNoiseSeed)[p].stable);
            // One row with another recalled count is enough: a new order may well end in the same
            // count for some p, so not every row can be asked to change.
            moved = moved || (*other)[p].recalled != (*byNoiseSeed)[p].recalled;
        }
        EXPECT_EQ(moved, draws) << static_cast<int>(update);
    }
}

// 25 trials are two whole batches and half of one for every p.
TEST(Capacity, GivesTheSameRowsOnAnyNumberOfThreadsAndTellsEveryRowInOrder)
{
    CapacitySettings settings;
    settings.maxPatterns = 12;
    settings.trials = 25;
    settings.flips = 10;
    // Copied after the shared fields are set, so the variants keep 12 patterns, 25 trials and 10
    // flips and differ only in what is set below.
    CapacitySettings stochasticStorkey = settings;
    stochasticStorkey.update = UpdateMode::Stochastic;
    stochasticStorkey.temperature = 0.3;
    stochasticStorkey.training = {LearningRule::Storkey, SelfConnections::Zero};
    CapacitySettings biasedCovariance = settings;
    biasedCovariance.update = UpdateMode::Sequential;
    biasedCovariance.bias = 0.7;
    biasedCovariance.threshold = -5;
    biasedCovariance.training = {LearningRule::Covariance, SelfConnections::Keep};
    CapacitySettings asynchronous = settings;
    asynchronous.update = UpdateMode::Asynchronous;
    // Other sizes than 64 draw each batch from generators of its own.
    CapacitySettings larger = settings;
    larger.neurons = 100;
    CapacitySettings smallerStorkey = asynchronous;
    smallerStorkey.neurons = 40;
    smallerStorkey.training = {LearningRule::Storkey, SelfConnections::Zero};
    for (const CapacitySettings& each :
         {settings, asynchronous, stochasticStorkey, biasedCovariance, larger, smallerStorkey}) {
        // The braced list holds copies, so overwriting settings leaves its own entry and those
        // still to come as they were.
        settings = each;
        const auto alone = measureCapacity(settings, {}, {}, 1);
        for (const int threads : {2, 3, 8}) {
            std::vector<int> done;
            const auto rows = measureCapacity(
                settings, {},
                [&](int p, int total) {
                    EXPECT_EQ(total, 12);
                    // Pushed without a lock, so the reports have to come one at a time. The
                    // comparison below then asks for each p once and in rising order, whichever
                    // thread finishes first.
                    done.push_back(p);
                },
                threads);
            EXPECT_EQ(*rows, *alone) << threads << " threads";
            EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << threads << " threads";
        }
    }
}

TEST(Capacity, StopsWhenAskedAndRefusesWorkBeyondItsBounds)
{
    CapacitySettings settings;
    for (const int threads : {1, 8}) {
        // A stop cannot be withdrawn once requested, so each thread count needs a source of its
        // own.
        std::stop_source stop;
        int reports = 0;
        EXPECT_FALSE(measureCapacity(
            settings, stop.get_token(),
            [&](int done, int total) {
                EXPECT_EQ(total, settings.maxPatterns);
                EXPECT_EQ(done, 1);
                ++reports;
                // Asked for inside the first report, the stop must hold back all later ones, even
                // where other threads have already worked on further rows, and the call must
                // return no rows.
                stop.request_stop();
            },
            threads));
        EXPECT_EQ(reports, 1) << threads << " threads";
    }

    // The first four cases each put one value out of range, such as 65 patterns or 65 flips for 64
    // neurons. The last, 64 patterns in 10000 trials, is refused for the amount of work the two
    // make together.
    for (const auto& [patterns, trials, flips] : {std::tuple{0, 1, 0}, std::tuple{65, 1, 0}, std::tuple{1, 0, 0},
                                                  std::tuple{1, 1, 65}, std::tuple{64, 10000, 0}}) {
        settings.maxPatterns = patterns;
        settings.trials = trials;
        settings.flips = flips;
        EXPECT_THROW(measureCapacity(settings), std::invalid_argument) << patterns << " " << trials << " " << flips;
    }
    for (const auto& [neurons, patterns, flips] :
         {std::tuple{15, 1, 0}, std::tuple{1025, 1, 0}, std::tuple{100, 101, 0}, std::tuple{32, 1, 33},
          std::tuple{1024, 300, 0}}) {
        // The loop above ends with 10000 trials of 64 patterns. Left in place they could cause the
        // throw on their own and hide a missing check of the neurons.
        settings = {};
        settings.neurons = neurons;
        settings.maxPatterns = patterns;
        settings.flips = flips;
        EXPECT_THROW(measureCapacity(settings), std::invalid_argument) << neurons << " " << patterns << " " << flips;
    }
    settings = {};
    // Both ends are shut out: 0 and 1 would make every cell alike. NaN is tried because each
    // ordered comparison with it is false, so a check that only asks for values below or above the
    // range would let it through.
    for (const double bias : {0.0, 1.0, -0.5, std::nan("")}) {
        settings.bias = bias;
        EXPECT_THROW(measureCapacity(settings), std::invalid_argument) << bias;
    }
    settings = {};
    settings.update = UpdateMode::Stochastic;
    settings.temperature = 0;
    EXPECT_THROW(measureCapacity(settings), std::invalid_argument);
}

TEST(Capacity, ABiasSetsItsShareOfCellsAndAnEvenOneKeepsTheUnbiasedDraws)
{
    std::mt19937 generator(8);
    int set = 0;
    for (int k = 0; k < 200; ++k)
        for (const auto& column : randomPattern(generator, 0.8))
            for (const std::int32_t cell : column)
                set += cell == kSet;
    // 12800 cells: 0.8 +- 0.0035.
    EXPECT_NEAR(set / 12800.0, 0.8, 0.015);
    // Two generators from one seed run side by side over five patterns. If the biased form drew
    // more or fewer numbers, the patterns after the first would drift apart even if the first
    // agreed.
    std::mt19937 even(8);
    std::mt19937 unbiased(8);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(randomPattern(even, kUnbiasedPatterns), randomPattern(unbiased));
}

// The share of stored patterns that 20 sets of p bring back from 6 flipped
// cells under the asynchronous order, with zeroed self-connections.
double recalledShare(const Training& training, int p, double bias = kUnbiasedPatterns, double threshold = 0)
{
    // The seeds are fixed, so calls with the same p and bias see the same patterns and flips, and
    // their shares differ only through the rule and the threshold.
    std::mt19937 random(1);
    UpdateGenerators generators(1);
    WeightMatrix weights;
    CapacityRow all;
    for (int set = 0; set < 20; ++set) {
        std::vector<Plane> patterns;
        patterns.reserve(static_cast<std::size_t>(p));
        for (int k = 0; k < p; ++k)
            patterns.push_back(randomPattern(random, bias));
        const CapacityRow row = countPatternSet(patterns, flipMasks(patterns.size(), 6, random), training,
                                                {UpdateMode::Asynchronous, 1, threshold}, weights, generators);
        // Counts are added up and divided once at the end, over 20 * p patterns: 400 for p = 20.
        all.stored += row.stored;
        all.recalled += row.recalled;
    }
    return all.recalledShare();
}

// The textbooks' comparison at N = 64: the projection rule recalls about 96 %
// of 24 patterns, Storkey's most of 20, where Hebb's recalls about 4 % of 20.
TEST(Capacity, TheProjectionAndStorkeyRulesRecallFarBeyondHebbs)
{
    EXPECT_GT(recalledShare({LearningRule::Projection, SelfConnections::Zero}, 24), 0.88);
    EXPECT_GT(recalledShare({LearningRule::Storkey, SelfConnections::Zero}, 20), 0.75);
    EXPECT_LT(recalledShare({LearningRule::Hebb, SelfConnections::Zero}, 20), 0.1);
}

// At 80 % set cells Hebb's rule recalls almost none of six patterns; the covariance
// rule's threshold near -m (1 - m^2) N, m = 0.6, brings them back; without
// the threshold the covariance rule does little better.
TEST(Capacity, TheCovarianceRuleWithAThresholdCuresBiasedPatterns)
{
    EXPECT_LT(recalledShare({LearningRule::Hebb, SelfConnections::Zero}, 6, 0.8), 0.1);
    EXPECT_LT(recalledShare({LearningRule::Covariance, SelfConnections::Zero}, 6, 0.8), 0.3);
    // With 80 % set cells m = 0.8 - 0.2 = 0.6, and m (1 - m^2) N = 0.6 * 0.64 * 64, about 24.6;
    // -20 lies near enough to its negative.
    EXPECT_GT(recalledShare({LearningRule::Covariance, SelfConnections::Zero}, 6, 0.8, -20), 0.8);
}

}  // namespace
}  // namespace hopfield
