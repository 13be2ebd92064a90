// Samples and states of +1 and -1 take bit counts and overlaps, any other
// values the 32-bit products and sums. Both must give exactly what the rule
// gives, which is worked out here the slow way, in 64 bits cut to 32.

#include "network/hebbian_weights.h"
#include "network/recognition_step.h"
#include "network/sign_patterns.h"
#include "network/sign_samples.h"
#include "network/sign_update.h"
#include "network/weight_matrix.h"
#include "network/weighted_update.h"
#include "support/planes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace hopfield {
namespace {

using testing_support::filledWith;
using testing_support::randomSigns;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t wrapped(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

WeightValues ruleWeights(const PlaneStore& store)
{
    WeightValues weights{};
    for (int i = 0; i < kNeurons; ++i) {
        for (int j = 0; j < kNeurons; ++j) {
            std::int64_t sum = 0;
            for (int k = 0; k < kSamplePlanes && i != j; ++k)
                sum = wrapped(sum + wrapped(std::int64_t{store.neuron(k, i)} * store.neuron(k, j)));
            weights[i * kNeurons + j] = wrapped(sum);
        }
    }
    return weights;
}

Plane ruleOutput(const WeightValues& weights, const Plane& state)
{
    Plane output;
    for (int j = 0; j < kNeurons; ++j) {
        std::int64_t sum = 0;
        for (int i = 0; i < kNeurons; ++i)
            sum = wrapped(
                sum + wrapped(std::int64_t{weights[i * kNeurons + j]} * state[columnOfNeuron(i)][rowOfNeuron(i)]));
        output[columnOfNeuron(j)][rowOfNeuron(j)] = sum < 0 ? kClear : kSet;
    }
    return output;
}

// Mostly +1 and -1, as a file that strays in a few cells holds them, with
// the values that overflow most often among the others.
Plane randomValues(std::mt19937& random)
{
    constexpr std::int32_t kOdd[] = {0, 2, -2, 5, kMax, kMin, kMin + 1, 65536, -32768};
    Plane plane = randomSigns(random);
    for (int strays = 1 + static_cast<int>(random() % 6); strays > 0; --strays) {
        const int n = static_cast<int>(random() % kNeurons);
        const bool fromTable = random() % 2 != 0;
        plane[columnOfNeuron(n)][rowOfNeuron(n)]
            = fromTable ? kOdd[random() % std::size(kOdd)] : static_cast<std::int32_t>(random());
    }
    return plane;
}

// Bit n set where neuron n holds +1.
std::uint64_t bitsOf(const Plane& plane)
{
    std::uint64_t bits = 0;
    for (int n = 0; n < kNeurons; ++n)
        bits |= std::uint64_t{plane[columnOfNeuron(n)][rowOfNeuron(n)] == kSet} << n;
    return bits;
}

// One cell of any other value, in the last sample or the state, leaves the
// work to the 32-bit path.
TEST(SignPaths, AreTakenOnlyForPlusAndMinusOne)
{
    std::array<Plane, kSamplePlanes> samples;
    samples.fill(filledWith(kSet));
    const auto signs = signSamplesOf(samples);
    ASSERT_TRUE(signs);
    Plane output = filledWith(0);
    for (const std::int32_t odd : {0, 2, -2, 3, -3, 5, kMax, kMin, kMin + 1}) {
        Plane plane = filledWith(kClear);
        plane[7][7] = odd;
        samples.back() = plane;
        EXPECT_FALSE(signSamplesOf(samples)) << odd;
        EXPECT_FALSE(signUpdate(*signs, plane, output)) << odd;
        EXPECT_EQ(output, filledWith(0)) << odd;
    }
}

// Runs from random drawings to their ends and checks every step's output;
// all that follows an output is the same for both paths.
void expectRunsFollowTheRule(PlaneStore& store, const WeightMatrix& weights, std::mt19937& random, bool signState)
{
    for (int drawing = 0; drawing < 4; ++drawing) {
        for (int plane : {kOutputPlane, kLastOutputPlane, kEarlierOutputPlane})
            store.fill(plane, kClear);
        store.setPlane(kStatePlane, signState ? randomSigns(random) : randomValues(random));
        for (int step = 0; step < 12; ++step) {
            const Plane expected = ruleOutput(weights.values(), store.plane(kStatePlane));
            if (signState && weights.signSamples()) {
                ASSERT_EQ(signUpdate(signPatternsOf(*weights.signSamples()), bitsOf(store.plane(kStatePlane))),
                          bitsOf(expected))
                    << "on bits, step " << step;
            }
            const Branch branch = recognitionStep(store, weights);
            ASSERT_EQ(store.plane(kOutputPlane), expected) << "step " << step;
            if (branch != Branch::Advance)
                break;
        }
    }
}

// Samples of +1 and -1 only, then the same with one sample straying into other values.
TEST(SignPaths, TrainingAndStepsFollowTheRule)
{
    std::mt19937 random(64);
    for (const bool strays : {false, true}) {
        for (int trial = 0; trial < 200; ++trial) {
            PlaneStore store;
            for (int k = 0; k < kSamplePlanes; ++k)
                store.setPlane(k, randomSigns(random));
            if (strays)
                store.setPlane(static_cast<int>(random() % kSamplePlanes), randomValues(random));
            WeightMatrix weights;
            weights.train(store);
            ASSERT_EQ(weights.signSamples().has_value(), !strays);
            ASSERT_EQ(weights.values(), ruleWeights(store)) << "strays " << strays << ", trial " << trial;
            if (!strays) {
                WeightValues general;
                hebbianWeights(store.samplePlanes(), general);
                ASSERT_EQ(general, weights.values()) << "the 32-bit training on its own";
            }
            expectRunsFollowTheRule(store, weights, random, true);
            expectRunsFollowTheRule(store, weights, random, false);
        }
    }
}

// Four samples all clear and four clear but for neuron 43: the clear state
// gives neuron 43 a sum of exactly 0, and every other neuron a negative one.
TEST(SignPaths, ASumOfZeroSetsTheNeuronOnBothPaths)
{
    PlaneStore store;
    Plane oneSet = filledWith(kClear);
    oneSet[columnOfNeuron(43)][rowOfNeuron(43)] = kSet;
    for (int k = 0; k < kSamplePlanes; ++k)
        store.setPlane(k, k < 4 ? filledWith(kClear) : oneSet);
    store.fill(kStatePlane, kClear);
    WeightMatrix weights;
    weights.train(store);
    ASSERT_TRUE(weights.signSamples());
    std::int32_t sum = 0;
    for (int i = 0; i < kNeurons; ++i)
        sum += weights.at(i, 43) * kClear;
    ASSERT_EQ(sum, 0);

    Plane output;
    weightedUpdate(weights.values(), store.plane(kStatePlane), output);
    EXPECT_EQ(output, oneSet);
    recognitionStep(store, weights);
    EXPECT_EQ(store.plane(kOutputPlane), oneSet);
    EXPECT_EQ(signUpdate(signPatternsOf(*weights.signSamples()), 0), std::uint64_t{1} << 43) << "on bits";
}

}  // namespace
}  // namespace hopfield
