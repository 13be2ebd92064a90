#include "network/asynchronous_step.h"

#include "support/planes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace hopfield {
namespace {

using testing_support::filledWith;

// Neurons 0 and 1 hold each other up with weight 1; every other weight is 0,
// so every other neuron sees a field of 0 and is set. From neuron 0 set and
// neuron 1 clear, whichever of the two goes first decides both.
WeightValues pairWeights()
{
    WeightValues weights{};
    weights[0 * kNeurons + 1] = 1;
    weights[1 * kNeurons + 0] = 1;
    return weights;
}

PlaneStore pairState()
{
    PlaneStore planes;
    planes.fill(kStatePlane, kClear);
    planes.setCell(kStatePlane, columnOfNeuron(0), rowOfNeuron(0), kSet);
    return planes;
}

NeuronOrder orderStartingWith(int first)
{
    NeuronOrder order;
    std::iota(order.begin(), order.end(), 0);
    std::swap(order[0], order[first]);
    return order;
}

TEST(AsynchronousStep, EachNeuronSeesTheValuesUpdatedBeforeIt)
{
    struct Case {
        int first;
        std::int32_t both;
    };
    // Neuron 0 first takes -1 from neuron 1 and hands it on; neuron 1 first
    // takes +1 from neuron 0 and hands that on. A synchronous step would swap them.
    for (const Case c : {Case{0, kClear}, Case{1, kSet}}) {
        PlaneStore planes = pairState();
        EXPECT_EQ(asynchronousStep(planes, pairWeights(), orderStartingWith(c.first)), Branch::Advance);
        Plane expected = filledWith(kSet);
        expected[columnOfNeuron(0)][rowOfNeuron(0)] = c.both;
        expected[columnOfNeuron(1)][rowOfNeuron(1)] = c.both;
        EXPECT_EQ(planes.plane(kOutputPlane), expected) << "neuron " << c.first << " first";
        EXPECT_EQ(planes.plane(kStatePlane), expected);
        EXPECT_EQ(planes.plane(kLastOutputPlane), expected);
    }
}

// Neuron by neuron, each sum taken afresh over the values so far, in 64 bits
// and then cut to 32: the step must give the same with any weights, however
// far they wrap and whether or not they are symmetric.
TEST(AsynchronousStep, AgreesWithSumsTakenAfreshForEveryNeuron)
{
    std::mt19937 generator(17);
    for (int round = 0; round < 20; ++round) {
        WeightValues weights;
        for (std::int32_t& weight : weights)
            weight = static_cast<std::int32_t>(generator() >> (round % 2 == 0 ? 0 : 28));
        PlaneStore planes;
        for (int n = 0; n < kNeurons; ++n)
            planes.setCell(kStatePlane, columnOfNeuron(n), rowOfNeuron(n), generator() % 2 == 0 ? kSet : kClear);
        const NeuronOrder order = randomNeuronOrder(generator);

        std::array<std::int64_t, kNeurons> x;
        for (int n = 0; n < kNeurons; ++n)
            x[n] = planes.neuron(kStatePlane, n);
        for (const int j : order) {
            std::int64_t sum = 0;
            for (int i = 0; i < kNeurons; ++i)
                sum += std::int64_t{weights[i * kNeurons + j]} * x[i];
            x[j] = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum)) < 0 ? kClear : kSet;
        }
        asynchronousStep(planes, weights, order);
        for (int n = 0; n < kNeurons; ++n)
            ASSERT_EQ(planes.neuron(kOutputPlane, n), x[n]) << "round " << round << ", neuron " << n;
    }
}

TEST(AsynchronousStep, EndsWithTheTestsAndMovesOfTheSynchronousStep)
{
    const NeuronOrder order = orderStartingWith(0);
    PlaneStore planes = pairState();
    planes.fill(kLastOutputPlane, 7);
    planes.fill(kEarlierOutputPlane, 7);
    ASSERT_EQ(asynchronousStep(planes, pairWeights(), order), Branch::Advance);
    EXPECT_EQ(planes.plane(kEarlierOutputPlane), filledWith(7)) << "the last output moved on";

    const Plane settled = planes.plane(kStatePlane);
    EXPECT_EQ(asynchronousStep(planes, pairWeights(), order), Branch::ExactMatch);
    EXPECT_EQ(planes.plane(kEarlierOutputPlane), filledWith(7)) << "a match moves nothing";

    planes.setPlane(kLastOutputPlane, filledWith(kClear));
    planes.setPlane(kEarlierOutputPlane, settled);
    EXPECT_EQ(asynchronousStep(planes, pairWeights(), order), Branch::Cycle);
    EXPECT_EQ(planes.plane(kLastOutputPlane), filledWith(kClear));
}

TEST(AsynchronousStep, ARandomOrderHoldsEveryNeuronOnceAndASeedRepeatsIt)
{
    std::mt19937 generator(3);
    const NeuronOrder first = randomNeuronOrder(generator);
    const NeuronOrder second = randomNeuronOrder(generator);
    NeuronOrder sorted = first;
    std::sort(sorted.begin(), sorted.end());
    NeuronOrder identity;
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(first, second) << "each press draws afresh";
    std::mt19937 again(3);
    EXPECT_EQ(randomNeuronOrder(again), first);
}

}  // namespace
}  // namespace hopfield
