#include "model/experiments/basin_table.h"

#include "network/flipped_cells.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace hopfield {
namespace {

using testing_support::filledWith;
using testing_support::leftBar;

AssociativeMemory holding(const SamplePlanes& samples)
{
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    return memory;
}

AssociativeMemory eightCopiesOf(const Plane& sample)
{
    SamplePlanes samples;
    samples.fill(sample);
    return holding(samples);
}

// Trained on eight copies of P, neuron j sums to 8 p(j) (m - p(j) s(j)) with
// m = 64 - 2d, for a state s at distance d from P. Up to d = 31 that has the
// sign of p(j): the first press gives P, the second an exact match on it.
TEST(BasinTable, EightCopiesOfOnePatternComeBackFromEveryNoise)
{
    const BasinTable table = *measureBasins(eightCopiesOf(leftBar()), 5, 1);
    EXPECT_EQ(table.trials, 5);
    EXPECT_EQ(table.seed, 1u);
    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        for (int k = 0; k < kSamplePlanes; ++k)
            EXPECT_EQ(table.recalls(flips, k), 5) << flips << " flips, sample " << k;
        EXPECT_EQ(table.shareOfAll(flips), 1.0);
    }
}

// The reset leaves the history all clear, so an all-clear first output is an
// exact match at once, and the state stays the noisy drawing: only the
// noiseless one counts.
TEST(BasinTable, AnAllClearSampleComesBackOnlyWithoutNoise)
{
    const BasinTable table = *measureBasins(eightCopiesOf(filledWith(kClear)), 4, 7);
    for (int k = 0; k < kSamplePlanes; ++k) {
        EXPECT_EQ(table.share(0, k), 1.0);
        for (int flips = 1; flips <= kMaxFlippedCells; ++flips)
            EXPECT_EQ(table.recalls(flips, k), 0) << flips << " flips, sample " << k;
    }
}

// Samples of 4 to 60 set cells: some come back, some do not, and some end
// each of the other ways.
AssociativeMemory mixedSamples()
{
    std::mt19937 generator(5);
    SamplePlanes samples;
    for (int k = 0; k < kSamplePlanes; ++k)
        samples[k] = withFlippedCells(filledWith(kClear), 8 * k + 4, generator);
    return holding(samples);
}

TEST(BasinTable, ASeedGivesTheSameTableAndTellsEveryCellDoneInOrder)
{
    const AssociativeMemory memory = mixedSamples();
    for (const int threads : {1, 8}) {
        std::vector<int> done;
        const auto first = measureBasins(
            memory, 3, 99, {},
            [&done](int cell, int total) {
                EXPECT_EQ(total, kBasinRows * kSamplePlanes);
                done.push_back(cell);
            },
            kMaxFlippedCells, threads);
        ASSERT_EQ(done.size(), std::size_t{kBasinRows * kSamplePlanes}) << threads << " threads";
        for (std::size_t i = 0; i < done.size(); ++i)
            EXPECT_EQ(done[i], static_cast<int>(i) + 1) << threads << " threads";
        EXPECT_EQ(first->census, measureBasins(memory, 3, 99)->census) << threads << " threads";
    }
}

// 750 trials are a whole batch and half of one for every cell.
TEST(BasinTable, GivesTheSameCensusOnAnyNumberOfThreads)
{
    AssociativeMemory memory = mixedSamples();
    for (const UpdateMode update : {UpdateMode::Synchronous, UpdateMode::Asynchronous}) {
        memory.setUpdateMode(update);
        const BasinTable alone = *measureBasins(memory, 750, 11, {}, {}, 40, 1);
        std::array<int, kRecallEnds> ends{};
        for (const auto& row : alone.census)
            for (const RecallCensus& census : row)
                for (int end = 0; end < kRecallEnds; ++end)
                    ends[end] += census[end];
        // Ten steps without a repeat are too rare to count on.
        for (int end = 0; end < static_cast<int>(RecallEnd::NotRecognised); ++end)
            EXPECT_GT(ends[end], 0) << "no trial ended as " << end;
        for (const int threads : {2, 3, 8})
            EXPECT_EQ(measureBasins(memory, 750, 11, {}, {}, 40, threads)->census, alone.census)
                << threads << " threads";
    }
}

// The order seed starts the asynchronous and stochastic orders' draws alone:
// the same seed given or left to the noise seed gives the same census, and
// the orders that draw nothing ignore it.
TEST(BasinTable, TheOrderSeedMovesOnlyTheOrdersThatDraw)
{
    AssociativeMemory memory = mixedSamples();
    for (const auto& [update, draws] :
         {std::pair{UpdateMode::Synchronous, false}, std::pair{UpdateMode::Asynchronous, true},
          std::pair{UpdateMode::Sequential, false}, std::pair{UpdateMode::Stochastic, true}}) {
        memory.setUpdateMode(update);
        const auto measured = [&memory](std::optional<std::uint32_t> orderSeed) {
            return *measureBasins(memory, 20, 3, {}, {}, 16, defaultTrialThreads(), orderSeed);
        };
        const BasinTable byNoiseSeed = measured(std::nullopt);
        EXPECT_EQ(byNoiseSeed.orderSeed, 3u);
        EXPECT_EQ(measured(3).census, byNoiseSeed.census);
        const BasinTable other = measured(8);
        EXPECT_EQ(other.orderSeed, 8u);
        EXPECT_EQ(other.census != byNoiseSeed.census, draws) << static_cast<int>(update);
    }
}

// Eight random samples are not all fixed points under
// Hebb's rule, but every pattern is one under the projection rule, whose
// field at a stored pattern is x(i) (1 - P(i, i)): the table follows the
// memory's rule under either order.
TEST(BasinTable, FollowsTheMemorysRule)
{
    std::mt19937 random(30);
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = testing_support::randomSigns(random);
    AssociativeMemory memory = holding(samples);
    ASSERT_LT(measureBasins(memory, 2, 1, {}, {}, 0)->shareOfAll(0), 1.0) << "Hebb's rule must lose a sample";
    memory.setTraining({LearningRule::Projection, SelfConnections::Zero});
    for (const UpdateMode update : {UpdateMode::Synchronous, UpdateMode::Asynchronous}) {
        memory.setUpdateMode(update);
        EXPECT_EQ(measureBasins(memory, 2, 1, {}, {}, 0)->shareOfAll(0), 1.0);
    }
}

// A state nearer the bar's inverse than the bar settles on the inverse, up
// to all 64 cells flipped: the inverse itself.
TEST(BasinTable, CountsWhereEveryTrialEndedUpToAllCellsFlipped)
{
    AssociativeMemory memory = eightCopiesOf(leftBar());
    for (const UpdateMode update : {UpdateMode::Synchronous, UpdateMode::Asynchronous}) {
        memory.setUpdateMode(update);
        const BasinTable table = *measureBasins(memory, 6, 3, {}, {}, kNeurons);
        ASSERT_EQ(table.maxFlips(), kNeurons);
        for (int flips = 0; flips <= kNeurons; ++flips) {
            for (int k = 0; k < kSamplePlanes; ++k) {
                const RecallCensus& ends = table.census[flips][k];
                int total = 0;
                for (const int count : ends)
                    total += count;
                ASSERT_EQ(total, 6) << flips << " flips, sample " << k;
                if (flips < 32) {
                    EXPECT_EQ(table.recalls(flips, k), 6) << flips << " flips, sample " << k;
                } else if (flips > 32) {
                    EXPECT_EQ(ends[static_cast<int>(RecallEnd::Inverse)], 6) << flips << " flips, sample " << k;
                }
            }
        }
    }
}

TEST(BasinTable, StopsWhenAskedAndGivesNoTable)
{
    const AssociativeMemory memory = eightCopiesOf(leftBar());
    std::stop_source stopBefore;
    stopBefore.request_stop();
    EXPECT_FALSE(measureBasins(memory, 10, 1, stopBefore.get_token()));

    for (const int threads : {1, 8}) {
        std::stop_source stopDuring;
        int reports = 0;
        const auto table = measureBasins(
            memory, 10, 1, stopDuring.get_token(),
            [&](int, int) {
                ++reports;
                stopDuring.request_stop();
            },
            kMaxFlippedCells, threads);
        EXPECT_FALSE(table);
        EXPECT_EQ(reports, 1) << "no cell is told after the request, " << threads << " threads";
    }
}

// The largest table would take seconds: a request from another thread ends
// every worker's batch at its next trial.
TEST(BasinTable, AStopFromAnotherThreadEndsTheLargestTable)
{
    const AssociativeMemory memory = mixedSamples();
    std::stop_source stop;
    std::atomic<int> told{0};
    std::optional<BasinTable> table;
    std::jthread measuring([&] {
        table = measureBasins(
            memory, kMaxBasinTrials, 1, stop.get_token(), [&](int done, int) { told = done; }, kMaxFlippedCells, 8);
    });
    while (told.load() == 0)
        std::this_thread::yield();
    stop.request_stop();
    measuring.join();
    EXPECT_FALSE(table);
    EXPECT_LT(told.load(), kBasinRows * kSamplePlanes);
}

TEST(BasinTable, RefusesTrialsOutsideItsBounds)
{
    const AssociativeMemory memory = eightCopiesOf(leftBar());
    EXPECT_THROW(measureBasins(memory, 0, 1), std::invalid_argument);
    EXPECT_THROW(measureBasins(memory, kMaxBasinTrials + 1, 1), std::invalid_argument);
    EXPECT_THROW(measureBasins(memory, 1, 1, {}, {}, -1), std::invalid_argument);
    EXPECT_THROW(measureBasins(memory, 1, 1, {}, {}, kNeurons + 1), std::invalid_argument);
    EXPECT_THROW(measureBasins(memory, kMaxBasinTrials, 1, {}, {}, kMaxFlippedCells + 1), std::invalid_argument)
        << "more runs than the largest default table";
}

}  // namespace
}  // namespace hopfield
