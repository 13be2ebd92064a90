#include "network/flipped_cells.h"

#include "network/nearest_sample.h"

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
    std::array<int, 5> seen{};
    for (int draw = 0; draw < 500; ++draw)
        ++seen.at(uniformBelow(generator, 5));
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
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(faster(), standard()) << "seed " << seed << ", draw " << draw;
    }
}

// The plain rejection: a draw below 2^32 mod bound is drawn again, any other
// gives its remainder.
std::uint32_t plainlyBelow(std::mt19937& generator, std::uint32_t bound)
{
    for (;;)
        if (const std::uint32_t draw = generator(); draw >= static_cast<std::uint32_t>(-bound) % bound)
            return draw % bound;
}

TEST(FlippedCells, DrawsBelowEveryBoundAsThePlainRejectionDoes)
{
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
