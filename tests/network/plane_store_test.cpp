/*
 * Checks how the plane store numbers its neurons, keeps its planes apart, and fills, copies and
 * compares them.
 */
#include "network/plane_store.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

TEST(PlaneStore, StartsZeroInEveryPlane)
{
    PlaneStore store;
    for (int plane = 0; plane < kPlaneCount; ++plane)
        for (int n = 0; n < kNeurons; ++n)
            ASSERT_EQ(store.neuron(plane, n), 0) << "plane " << plane << " neuron " << n;
}

// Column 3, row 5 is neuron 5 * 8 + 3 = 43; swapping the coordinates would give 3 * 8 + 5 = 29.
TEST(PlaneStore, NeuronRunsAlongRowsFromTheTopLeft)
{
    PlaneStore store;
    store.setCell(2, 3, 5, 7);
    EXPECT_EQ(store.neuron(2, 43), 7);
    EXPECT_EQ(neuronAt(3, 5), 43);
    EXPECT_EQ(columnOfNeuron(43), 3);
    EXPECT_EQ(rowOfNeuron(43), 5);
    EXPECT_EQ(store.neuron(2, 29), 0) << "column 5, row 3 is another neuron";
    EXPECT_EQ(store.neuron(kStatePlane, 43), 0) << "planes are separate";
}

// The first argument of copy is the source: copying the other way would also make all 64 cells
// equal, but would leave 0 in the output plane instead of kClear.
TEST(PlaneStore, FillCopyAndCountEqualCells)
{
    PlaneStore store;
    store.fill(kOutputPlane, kClear);
    EXPECT_EQ(store.countEqualCells(kOutputPlane, kStatePlane), 0);
    store.copy(kOutputPlane, kStatePlane);
    EXPECT_EQ(store.countEqualCells(kOutputPlane, kStatePlane), kNeurons);
    store.setCell(kStatePlane, 7, 7, kSet);
    EXPECT_EQ(store.countEqualCells(kOutputPlane, kStatePlane), kNeurons - 1);
    EXPECT_EQ(store.cell(kOutputPlane, 7, 7), kClear) << "copy is by value";
}

}  // namespace
}  // namespace hopfield
