#include "model/experiments/capacity.h"

#include "model/experiments/basin_table.h"
#include "model/experiments/pattern_set.h"
#include "network/flipped_cells.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace hopfield {
namespace {

// One pattern gives w(i, j) = p(i) p(j): it is a fixed point, and a state at
// fewer than 32 cells from it comes back on the first press.
TEST(Capacity, OnePatternIsAlwaysStableAndRecalled)
{
    CapacitySettings settings;
    settings.maxPatterns = 1;
    settings.trials = 50;
    settings.flips = 20;
    for (const UpdateMode update : {UpdateMode::Synchronous, UpdateMode::Asynchronous}) {
        settings.update = update;
        const auto rows = measureCapacity(settings);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front().patterns, 1);
        EXPECT_EQ(rows->front().stored, 50);
        EXPECT_EQ(rows->front().stableShare(), 1.0);
        EXPECT_EQ(rows->front().recalledShare(), 1.0);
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
        std::mt19937 order(1);
        std::vector<std::uint64_t> masks;
        masks.reserve(patterns.size());
        for (std::size_t k = 0; k < patterns.size(); ++k)
            masks.push_back(flippedCellsMask(flips, noise));
        const CapacityRow row = countPatternSet(patterns, masks, UpdateMode::Synchronous, order);

        std::mt19937 sameNoise(99);
        int stable = 0;
        int recalled = 0;
        for (const Plane& pattern : patterns) {
            memory.reset();
            memory.drawInput(pattern);
            memory.press();
            stable += memory.state() == pattern;
            memory.reset();
            memory.drawInput(withFlippedCells(pattern, flips, sameNoise));
            while (!memory.finished())
                memory.press();
            recalled += memory.state() == pattern;
        }
        EXPECT_EQ(row.stored, 6);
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
        EXPECT_EQ((*sync)[p].stored, 10 * (static_cast<int>(p) + 1));
        EXPECT_EQ((*sync)[p].stable, (*async)[p].stable) << "fixed points do not depend on the order";
        fallen = fallen || (*sync)[p].stable < (*sync)[p].stored;
    }
    EXPECT_TRUE(fallen) << "12 random patterns are more than 64 neurons hold";
    const auto again = measureCapacity(settings);
    for (std::size_t p = 0; p < async->size(); ++p)
        EXPECT_EQ((*again)[p].recalled, (*async)[p].recalled);
}

// 25 trials are two whole batches and half of one for every p.
TEST(Capacity, GivesTheSameRowsOnAnyNumberOfThreadsAndTellsEveryRowInOrder)
{
    CapacitySettings settings;
    settings.maxPatterns = 12;
    settings.trials = 25;
    settings.flips = 10;
    for (const UpdateMode update : {UpdateMode::Synchronous, UpdateMode::Asynchronous}) {
        settings.update = update;
        const auto alone = measureCapacity(settings, {}, {}, 1);
        for (const int threads : {2, 3, 8}) {
            std::vector<int> done;
            const auto rows = measureCapacity(
                settings, {},
                [&](int p, int total) {
                    EXPECT_EQ(total, 12);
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
        std::stop_source stop;
        int reports = 0;
        EXPECT_FALSE(measureCapacity(
            settings, stop.get_token(),
            [&](int done, int total) {
                EXPECT_EQ(total, settings.maxPatterns);
                EXPECT_EQ(done, 1);
                ++reports;
                stop.request_stop();
            },
            threads));
        EXPECT_EQ(reports, 1) << threads << " threads";
    }

    for (const auto& [patterns, trials, flips] : {std::tuple{0, 1, 0}, std::tuple{65, 1, 0}, std::tuple{1, 0, 0},
                                                  std::tuple{1, 1, 65}, std::tuple{64, 10000, 0}}) {
        settings.maxPatterns = patterns;
        settings.trials = trials;
        settings.flips = flips;
        EXPECT_THROW(measureCapacity(settings), std::invalid_argument) << patterns << " " << trials << " " << flips;
    }
}

}  // namespace
}  // namespace hopfield
