/*
 * Checks the weight, field and overlap calculations against the training and recognition code they
 * must agree with. Planes are filled at random or with simple patterns, then trained on or
 * compared, and the results are held against the other calculation or against sums worked out by
 * hand. The random generators have fixed seeds and are passed by reference, so each call draws a
 * further plane from the same sequence.
 */
#include "network/local_fields.h"

#include "network/hebbian_weights.h"
#include "network/recognition_step.h"
#include "network/sample_overlaps.h"
#include "support/planes.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace hopfield {
namespace {

using testing_support::filledWith;
using testing_support::inverted;
using testing_support::leftBar;

Plane randomPlane(std::mt19937& generator, std::int32_t least, std::int32_t most)
{
    std::uniform_int_distribution<std::int32_t> cell(least, most);
    Plane plane;
    for (auto& column : plane)
        for (auto& value : column)
            value = cell(generator);
    return plane;
}

std::vector<Plane> samplesOf(const PlaneStore& planes)
{
    std::vector<Plane> samples(kSamplePlanes);
    for (int k = 0; k < kSamplePlanes; ++k)
        samples[k] = planes.plane(k);
    return samples;
}

// Values far beyond +1 and -1 make every product and sum wrap.
TEST(HebbianTraining, OverEightPatternsEqualsTheTrainingOfTheSamples)
{
    std::mt19937 generator(8);
    // With the 32-bit maximum the cells range from -2147483647 to 2147483647, since negating the
    // maximum does not overflow.
    for (const std::int32_t most : {1, std::numeric_limits<std::int32_t>::max()}) {
        PlaneStore planes;
        for (int k = 0; k < kSamplePlanes; ++k)
            planes.setPlane(k, randomPlane(generator, -most, most));
        WeightMatrix trained;
        trained.train(planes);
        EXPECT_EQ(hebbianWeights(samplesOf(planes)), trained.values()) << "cells up to " << most;
    }
}

// Each pattern adds p(i) p(j) to w(i, j): neurons 0 and 8 are both set, so twenty patterns give
// 20, while neuron 1 is clear and gets -20 with neuron 0. An empty list leaves every weight 0.
TEST(HebbianTraining, SumsAnyNumberOfPatternsWithAZeroDiagonal)
{
    const std::vector<Plane> twenty(20, leftBar());
    const WeightValues weights = hebbianWeights(twenty);
    EXPECT_EQ(weights[0 * kNeurons + 8], 20) << "neurons 0 and 8 are both in column 0";
    EXPECT_EQ(weights[0 * kNeurons + 1], -20);
    for (int n = 0; n < kNeurons; ++n)
        EXPECT_EQ(weights[n * kNeurons + n], 0);
    EXPECT_EQ(hebbianWeights({}), WeightValues{});
}

// The step takes the sign of these very sums, in the same 32 bits.
TEST(LocalFields, TheirSignsAreTheSynchronousStepsOutput)
{
    std::mt19937 generator(21);
    for (const std::int32_t most : {1, 3, std::numeric_limits<std::int32_t>::max()}) {
        PlaneStore planes;
        for (int k = 0; k < kSamplePlanes; ++k)
            planes.setPlane(k, randomPlane(generator, -most, most));
        WeightMatrix weights;
        weights.train(planes);
        planes.setPlane(kStatePlane, asDrawing(randomPlane(generator, -1, 1)));
        // The fields must be taken before the step, because a step that advances puts its output
        // into the state plane.
        const LocalFields fields = localFields(weights.values(), planes.plane(kStatePlane));
        recognitionStep(planes, weights);
        for (int n = 0; n < kNeurons; ++n)
            EXPECT_EQ(outputOfField(fields[n]), planes.neuron(kOutputPlane, n)) << "neuron " << n << ", " << most;
    }
}

TEST(LocalFields, AreTheWeightedSumsOfTheState)
{
    // One pattern: w(i, j) = p(i) p(j) off the diagonal, so h(j) = 63 p(j) in the pattern.
    const WeightValues weights = hebbianWeights(std::vector<Plane>{leftBar()});
    const LocalFields fields = localFields(weights, leftBar());
    EXPECT_EQ(fields[0], 63);
    EXPECT_EQ(fields[1], -63);
    EXPECT_EQ(localFields(WeightValues{}, leftBar()), LocalFields{}) << "untrained: every field 0";
    EXPECT_EQ(outputOfField(0), kSet);
    EXPECT_EQ(outputOfField(-1), kClear);
}

// Overlap is the sum of the cell products, distance the number of unequal cells. The bar differs
// from the clear plane in its 8 set cells, so 56 products of 1 and 8 of -1 give 48. A plane of 5
// is unequal to a clear one in all 64 cells, whatever the size of the difference.
TEST(SampleOverlaps, ComparesEverySamplePair)
{
    PlaneStore planes;
    for (int k = 0; k < kSamplePlanes; ++k)
        planes.setPlane(k, filledWith(kClear));
    planes.setPlane(1, leftBar());
    planes.setPlane(2, inverted(leftBar()));
    planes.setPlane(3, filledWith(5));

    const SampleOverlaps table = sampleOverlaps(planes);

    EXPECT_EQ(table.overlap[0][0], 64);
    EXPECT_EQ(table.distance[0][0], 0);
    EXPECT_EQ(table.overlap[1][2], -64);
    EXPECT_EQ(table.distance[1][2], 64);
    EXPECT_EQ(table.overlap[0][1], 64 - 2 * 8);
    EXPECT_EQ(table.distance[1][0], 8);
    EXPECT_EQ(table.overlap[3][3], 64 * 25) << "values from a file count as they are";
    EXPECT_EQ(table.distance[3][0], 64);
}

}  // namespace
}  // namespace hopfield
