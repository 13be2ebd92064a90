#include "network/flipped_cells.h"

#include "network/nearest_sample.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hopfield
