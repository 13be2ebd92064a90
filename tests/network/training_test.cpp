/*
 * Checks the weights that training derives from the eight sample planes: w(i, j) is the sum over
 * the samples of the products of cells i and j, with a diagonal of 0. Each test fills a store,
 * trains a matrix on it and compares single weights, their texts or the whole array with values
 * worked out by hand. The store must be filled before the training, as later changes to it are not
 * followed by a new training here.
 */
#include "network/weight_matrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hopfield {
namespace {

void fillSamples(PlaneStore& store, std::int32_t value)
{
    for (int k = 0; k < kSamplePlanes; ++k)
        store.fill(k, value);
}

// The store still holds only zeros, so the text \"0\" comes from having trained, not from a weight
// that changed.
TEST(Training, TextsAreEmptyUntilTheFirstTraining)
{
    PlaneStore store;
    WeightMatrix weights;
    EXPECT_FALSE(weights.trained());
    EXPECT_EQ(weights.text(3, 10), "");
    weights.train(store);
    EXPECT_EQ(weights.text(3, 10), "0");
}

TEST(Training, ClearSamplesGiveEightOffTheDiagonal)
{
    PlaneStore store;
    fillSamples(store, kClear);
    WeightMatrix weights;
    weights.train(store);
    for (int i = 0; i < kNeurons; ++i) {
        for (int j = 0; j < kNeurons; ++j) {
            ASSERT_EQ(weights.at(i, j), i == j ? 0 : 8) << i << "," << j;
            ASSERT_EQ(weights.text(i, j), i == j ? "0" : "8");
        }
    }
}

// Neurons 0 and 3 are set and 1 and 2 clear in every sample. A pair with equal signs gets eight
// products of 1, a pair with opposite signs eight of -1.
TEST(Training, IdenticalSamplesGivePlusOrMinusEight)
{
    PlaneStore store;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            store.setCell(k, columnOfNeuron(n), rowOfNeuron(n), n % 3 == 0 ? kSet : kClear);
    WeightMatrix weights;
    weights.train(store);
    EXPECT_EQ(weights.at(0, 3), 8);
    EXPECT_EQ(weights.at(0, 1), -8);
    EXPECT_EQ(weights.text(1, 0), "-8");
    EXPECT_EQ(weights.at(1, 2), 8);
}

// Weight w(i, j) sits at i * 64 + j; with one sample differing the sum is 6 or -6.
TEST(Training, SumsOverSamplesAndStoresByPosition)
{
    PlaneStore store;
    fillSamples(store, kSet);
    // Seven samples add 1 to each pair with neuron 10 and this one adds -1, which makes 6. Pairs
    // without neuron 10 keep 8.
    store.setCell(4, columnOfNeuron(10), rowOfNeuron(10), kClear);
    WeightMatrix weights;
    weights.train(store);
    EXPECT_EQ(weights.values()[3 * 64 + 10], 6);
    EXPECT_EQ(weights.at(10, 3), 6);
    EXPECT_EQ(weights.at(10, 10), 0);
    EXPECT_EQ(weights.at(11, 3), 8);
}

TEST(Training, ValuesFromAFileEnterAsTheyAre)
{
    PlaneStore store;
    fillSamples(store, kClear);
    store.setCell(0, 0, 0, 0);  // neuron 0 of sample 0
    store.setCell(1, 1, 0, 5);  // neuron 1 of sample 1
    store.setCell(2, 2, 0, 5);  // neuron 2 of sample 2
    WeightMatrix weights;
    weights.train(store);
    EXPECT_EQ(weights.at(0, 5), 7) << "a 0 adds nothing";
    EXPECT_EQ(weights.at(1, 5), 2) << "-5 + 7";
    // Sample 1 gives 5 * -1, sample 2 gives -1 * 5, and the other six give 1 each.
    EXPECT_EQ(weights.at(1, 2), -4) << "-5 - 5 + 6";
    EXPECT_EQ(weights.at(2, 2), 0) << "the diagonal stays 0 whatever the planes hold";
}

TEST(Training, ProductsAndSumsWrapAroundIn32Bits)
{
    PlaneStore store;
    // Samples of 0 add nothing, so the weight consists of the two products set up below.
    fillSamples(store, 0);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    store.setCell(0, 0, 0, kMax);  // neurons 0 and 1 of sample 0
    store.setCell(0, 1, 0, kMax);
    store.setCell(1, 0, 0, kMin);  // neurons 0 and 1 of sample 1
    store.setCell(1, 1, 0, 2);
    WeightMatrix weights;
    weights.train(store);
    // kMax * kMax wraps to 1; kMin * 2 wraps to 0.
    EXPECT_EQ(weights.at(0, 1), 1);
    EXPECT_EQ(weights.text(1, 0), "1");
}

TEST(Training, IsSymmetricAndRepeatable)
{
    PlaneStore store;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            store.setCell(k, columnOfNeuron(n), rowOfNeuron(n), (n * 7 + k * 13) % 5 < 2 ? kSet : kClear);
    WeightMatrix first;
    first.train(store);
    // The copy already holds trained weights, so this fails if training adds to the old values
    // instead of replacing them: neurons 0 and 5 agree in every sample, and their weight of 8
    // would become 16.
    WeightMatrix second = first;
    second.train(store);
    EXPECT_EQ(first.values(), second.values());
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            ASSERT_EQ(first.at(i, j), first.at(j, i));
}

}  // namespace
}  // namespace hopfield
