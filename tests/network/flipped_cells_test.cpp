/*
 * Checks the random flipping of cells and the generators under it. MersenneTwister must give the
 * same numbers as std::mt19937, singly or in bulk, and the faster ways of drawing masks and
 * bounded numbers must agree with simple ones. Agreement covers the numbers consumed as well as
 * the results: several tests draw again from both generators afterwards, since one extra draw
 * would shift all that follows.
 */
#include "network/flipped_cells.h"

#include "network/nearest_sample.h"
#include "network/uniform_below.h"

#include <gtest/gtest.h>

#include <vector>

namespace hopfield {
namespace {

TEST(FlippedCells, NegatesExactlyThatManyDistinctCellsAndRepeatsWithItsSeed)
{
    Plane pattern;
    for (int column = 0; column < kSide; ++column)
        pattern[column].fill(column % 2 ? kSet : kClear);
    for (const int flips : {0, 1, 16, 63, 64}) {
        std::mt19937 generator(flips);
        const Plane flipped = withFlippedCells(pattern, flips, generator);
        EXPECT_EQ(hammingDistance(pattern, flipped), flips);
        std::mt19937 again(flips);
        EXPECT_EQ(withFlippedCells(pattern, flips, again), flipped);
    }
}

TEST(FlippedCells, DrawsEveryValueBelowTheBound)
{
    std::mt19937 generator(3);
    // The checked at() throws if a draw reaches the bound of 5.
    std::array<int, 5> seen{};
    for (int draw = 0; draw < 500; ++draw)
        ++seen.at(uniformBelow(generator, 5));
    // About 100 of the 500 draws are expected for each value; 50 leaves wide room, and the fixed
    // seed keeps the outcome the same in each run.
    for (const int count : seen)
        EXPECT_GT(count, 50);
}

TEST(FlippedCells, TheFasterGeneratorGivesTheNumbersAndCellsOfStdMt19937)
{
    for (const std::uint32_t seed : {0U, 1U, 64U, 5489U, 0xFFFFFFFFU}) {
        std::mt19937 standard(seed);
        MersenneTwister faster(seed);
        // Past three regenerations of the state, with a mask of each size between.
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(faster(), standard()) << "seed " << seed << ", draw " << draw;
        for (int flips = 0; flips <= kNeurons; ++flips)
            ASSERT_EQ(flippedCellsMask(flips, faster), flippedCellsMask(flips, standard)) << "seed " << seed;
        // Fails if the masks above took a different count of numbers from the two generators.
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(faster(), standard()) << "seed " << seed << ", draw " << draw;
    }
}

TEST(FlippedCells, TheFasterGeneratorFillsWithTheNumbersItWouldGiveInTurn)
{
    MersenneTwister filling(7);
    std::mt19937 standard(7);
    // Short and long runs, across the regenerations of the state.
    for (const std::size_t count : {0, 1, 623, 700, 1, 2000}) {
        std::vector<std::uint32_t> words(count);
        filling.fill(words);
        for (const std::uint32_t word : words)
            ASSERT_EQ(word, standard()) << count << " words";
    }
    EXPECT_EQ(filling(), standard());
}

// Seed 928586's 29th number is 23, for the fourth cell of the sixth mask of five:
// the bound 61 rejects every number below 57, so that mask takes a sixth.
TEST(FlippedCells, DrawnInTwoHalvesGivesTheCellsDrawnInTurn)
{
    struct Case {
        std::uint32_t seed;
        int flips;
        int count;
    };
    // The rows include no flips, all 64 cells, and a long batch of single flips.
    for (const Case c : {Case{928586, 5, 10}, Case{64, 0, 3}, Case{64, 16, 100}, Case{5, 64, 30}, Case{9, 1, 700}}) {
        MersenneTwister halves(c.seed);
        std::mt19937 inTurn(c.seed);
        // Each batch starts where the last one left the generator, so a surplus or missing draw in
        // one shows in the next.
        for (int batch = 0; batch < 3; ++batch) {
            FlipDraw draw;
            drawFlips(draw, c.flips, c.count, halves);
            makeFlipMasks(draw);
            ASSERT_EQ(draw.masks.size(), static_cast<std::size_t>(c.count));
            for (const std::uint64_t mask : draw.masks)
                ASSERT_EQ(mask, flippedCellsMask(c.flips, inTurn)) << "seed " << c.seed << ", batch " << batch;
        }
        EXPECT_EQ(halves(), inTurn()) << "seed " << c.seed << ": the generators stand at the same number";
    }
}

// The plain rejection: a draw below 2^32 mod bound is drawn again, any other
// gives its remainder.
std::uint32_t plainlyBelow(std::mt19937& generator, std::uint32_t bound)
{
    // Unsigned -bound is 2^32 - bound, whose remainder is 2^32 mod bound. For 5 that is 1: only a
    // draw of 0 is rejected, and the 4294967295 values left split evenly into five remainders. A
    // power of two rejects nothing.
    for (;;)
        if (const std::uint32_t draw = generator(); draw >= -bound % bound)
            return draw % bound;
}

TEST(FlippedCells, DrawsBelowEveryBoundAsThePlainRejectionDoes)
{
    // 0x80000001 rejects almost half of all draws, which exercises the repeat; small bounds almost
    // never do.
    std::vector<std::uint32_t> bounds{65, 1000, 0x80000001U, 0xFFFFFFFFU};
    for (std::uint32_t bound = 1; bound <= kNeurons; ++bound)
        bounds.push_back(bound);
    for (const std::uint32_t bound : bounds) {
        std::mt19937 generator(bound);
        std::mt19937 plain(bound);
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(uniformBelow(generator, bound), plainlyBelow(plain, bound)) << "bound " << bound;
    }
}

}  // namespace
}  // namespace hopfield
