/*
 * Checks which sample, or inverse of a sample, lies closest to a state when distance is the number
 * of unequal cells. The fixture draws one row per sample, so the expected distances can be counted
 * by hand, and the tests then alter a state or a sample cell by cell.
 */
#include "network/nearest_sample.h"

#include "support/planes.h"

#include <gtest/gtest.h>

#include <limits>

namespace hopfield {
namespace {

using testing_support::inverted;

// Sample k has row k set and every other row clear: samples lie 16 cells apart.
class NearestSampleOfRows : public testing::Test {
protected:
    void SetUp() override
    {
        for (int k = 0; k < kSamplePlanes; ++k)
            for (int column = 0; column < kSide; ++column)
                for (int row = 0; row < kSide; ++row)
                    planes.setCell(k, column, row, row == k ? kSet : kClear);
    }

    PlaneStore planes;
};

TEST_F(NearestSampleOfRows, FindsASampleAndAnInvertedSampleAtDistanceZero)
{
    EXPECT_EQ(nearestSample(planes, planes.plane(3)), (NearestSample{3, false, 0}));
    EXPECT_EQ(nearestSample(planes, inverted(planes.plane(5))), (NearestSample{5, true, 0}));
    EXPECT_TRUE(nearestSample(planes, inverted(planes.plane(5))).matches());
}

// The state is row 1 plus one stray cell in each of rows 4, 5 and 6. Sample 0 is 16 + 3 = 19 cells
// away; sample 4 shares a stray, so it lacks 7 cells and the state has 8 + 2 too many, which gives
// 17.
TEST_F(NearestSampleOfRows, ASpuriousStateNamesItsNearestSampleAndDistance)
{
    Plane state = planes.plane(1);
    state[0][4] = state[1][5] = state[2][6] = kSet;
    const NearestSample nearest = nearestSample(planes, state);
    EXPECT_EQ(nearest, (NearestSample{1, false, 3}));
    EXPECT_FALSE(nearest.matches());
    EXPECT_EQ(sampleDistances(planes, state), (std::array<int, kSamplePlanes>{19, 3, 19, 19, 17, 17, 17, 19}));
}

TEST_F(NearestSampleOfRows, TiesGoToTheLowestSampleAndToASampleBeforeItsInverse)
{
    Plane allClear;
    for (auto& column : allClear)
        column.fill(kClear);
    EXPECT_EQ(nearestSample(planes, allClear), (NearestSample{0, false, 8})) << "every sample is 8 cells away";

    // The left half set lies 32 cells from every sample and from every inverse.
    Plane leftHalf;
    // For sample k, row k has 4 cells wrong and the other seven rows 4 each: 4 + 28 = 32, and 64 -
    // 32 for its inverse.
    for (int column = 0; column < kSide; ++column)
        leftHalf[column].fill(column < 4 ? kSet : kClear);
    EXPECT_EQ(nearestSample(planes, leftHalf), (NearestSample{0, false, 32}));

    // Two samples made alike: the state matches the first of them.
    planes.setPlane(6, planes.plane(2));
    EXPECT_EQ(nearestSample(planes, planes.plane(6)), (NearestSample{2, false, 0}));
}

// The inverted state differs from sample 4 in all 64 cells, so 64 minus that distance would give 0
// for the inverse. The expected distance is 2, as the two odd cells equal neither sign.
TEST_F(NearestSampleOfRows, ACellOtherThanSetOrClearDiffersFromBothSigns)
{
    planes.setCell(4, 0, 0, 0);
    planes.setCell(4, 1, 0, std::numeric_limits<std::int32_t>::min());
    Plane state = planes.plane(4);
    state[0][0] = state[1][0] = kSet;
    EXPECT_EQ(nearestSample(planes, state), (NearestSample{4, false, 2}));
    EXPECT_EQ(nearestSample(planes, inverted(state)), (NearestSample{4, true, 2}));
}

}  // namespace
}  // namespace hopfield
