/*
 * Drives a network press by press and checks the branch taken, the planes and the two text lines.
 * A step computes an output from the state and compares it first with the last output (exact
 * match), then with the one before (cycle). If neither is equal it advances: the last output
 * becomes the earlier one, and the new output becomes both the last output and the state. The
 * tests depend on what the history planes hold at the start, 0 after construction and kClear after
 * a reset, and redraw the state between presses to force a branch.
 */
#include "network/recognition_run.h"

#include <gtest/gtest.h>

#include <functional>

namespace hopfield {
namespace {

using Pattern = std::function<std::int32_t(int neuron)>;

// Writes only the named plane, so a test can redraw the state between presses and keep the
// weights, history and counter.
void draw(Network& network, int plane, const Pattern& pattern)
{
    for (int n = 0; n < kNeurons; ++n)
        network.planes().setCell(plane, columnOfNeuron(n), rowOfNeuron(n), pattern(n));
}

// Cells must be equal, not just of the same sign: a plane of 0 does not hold the all-clear
// pattern.
bool holds(const Network& network, int plane, const Pattern& pattern)
{
    for (int n = 0; n < kNeurons; ++n)
        if (network.planes().neuron(plane, n) != pattern(n))
            return false;
    return true;
}

const Pattern kAllClear = [](int) { return kClear; };
const Pattern kAllSet = [](int) { return kSet; };
const Pattern kBar = [](int n) { return columnOfNeuron(n) < 3 ? kSet : kClear; };

// A network as the window leaves it after creation: samples and state clear.
Network createdNetwork()
{
    // The output and history planes are not drawn and keep their initial 0 until a step or a reset
    // writes them.
    Network network;
    for (int k = 0; k < kSamplePlanes; ++k)
        draw(network, k, kAllClear);
    draw(network, kStatePlane, kAllClear);
    return network;
}

// Eight equal samples p give w(i, j) = 8 p(i) p(j), so the state p sums to 8 * 63 p(j) = 504 p(j)
// and reproduces itself. No reset is done here, so a caller that needs clear history planes must
// do it.
Network trainedOn(const Pattern& sample)
{
    Network network = createdNetwork();
    for (int k = 0; k < kSamplePlanes; ++k)
        draw(network, k, sample);
    network.train();
    return network;
}

// Sample k links only neurons 2k and 2k + 1, so each swaps the other's value
// and every other neuron sums to 0.
Network swappingPairs()
{
    Network network = createdNetwork();
    // The cells outside the pair must be 0, not kClear, or their products would link the other
    // neurons too. Neurons 16 to 63 belong to no pair and so come out set on every step.
    for (int k = 0; k < kSamplePlanes; ++k)
        draw(network, k, [k](int n) { return n / 2 == k ? 1 : 0; });
    network.train();
    return network;
}

// A state whose pairs 0 to 7 spell out m in binary; every m gives another output.
Pattern numbered(int m)
{
    // Bit b of m goes to neuron 2b + 1, and the swap moves it to neuron 2b in the output. For m =
    // 5 neurons 1 and 5 are set, and the output has neurons 0, 4 and 16 to 63 set.
    return [m](int n) { return n < 16 && n % 2 == 1 && (m >> (n / 2)) & 1 ? kSet : kClear; };
}

TEST(RecognitionRun, StartsCountingWithTheDesignedTexts)
{
    const Network network;
    EXPECT_EQ(network.stepCounter(), 0);
    EXPECT_EQ(network.resultLine(), "");
    EXPECT_EQ(network.stepLine(), "Шаг - 0");
}

TEST(RecognitionRun, UntrainedWeightsSumToZeroAndGiveSetEverywhere)
{
    Network network = createdNetwork();
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_TRUE(holds(network, kStatePlane, kAllSet));
    EXPECT_EQ(network.stepLine(), "Шаг - 1");
    EXPECT_EQ(network.resultLine(), "");
}

TEST(RecognitionRun, FromProgramStartTheFirstStepAdvancesAndTheSecondIsNoCycle)
{
    Network network = trainedOn(kAllClear);
    EXPECT_EQ(network.recognitionStep(), Branch::Advance) << "the history planes hold 0";
    EXPECT_TRUE(holds(network, kLastOutputPlane, kAllClear));
    EXPECT_TRUE(holds(network, kEarlierOutputPlane, [](int) { return 0; }));
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch);
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 2");
}

TEST(RecognitionRun, ResetClearsTheRunButNotTheSamples)
{
    Network network = trainedOn(kBar);
    network.recognitionStep();
    network.reset();
    for (int plane : {kOutputPlane, kStatePlane, kLastOutputPlane, kEarlierOutputPlane})
        EXPECT_TRUE(holds(network, plane, kAllClear)) << "plane " << plane;
    EXPECT_TRUE(holds(network, 0, kBar));
    EXPECT_EQ(network.stepCounter(), 0);
    EXPECT_EQ(network.resultLine(), "");
    EXPECT_EQ(network.stepLine(), " ");
}

// With 10 cells set and 54 clear, a set neuron sums to 8 * (9 - 54) = -360 and a clear one to 8 *
// (10 - 53) = -344, so the output is all clear. That equals both history planes, which shows that
// the exact match is tested before the cycle. The weights must survive the reset for this.
TEST(RecognitionRun, AfterAResetAClearOutputIsAnExactMatchAtOne)
{
    Network network = trainedOn(kAllClear);
    network.reset();
    draw(network, kStatePlane, [](int n) { return n < 10 ? kSet : kClear; });
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch);
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 1");
    EXPECT_EQ(network.stepLine(), "Шаг - 1");
    EXPECT_EQ(network.planes().neuron(kStatePlane, 0), kSet) << "a report leaves the state as drawn";
}

// The output equals the state on the first press already, but it is compared only with the
// history, which is still clear.
TEST(RecognitionRun, ADrawnFixedPointIsReportedOnTheSecondPress)
{
    Network network = trainedOn(kBar);
    network.reset();
    draw(network, kStatePlane, kBar);
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_EQ(network.resultLine(), "");
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch);
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 2");
    EXPECT_TRUE(holds(network, kStatePlane, kBar));
}

TEST(RecognitionRun, PressesAfterAReportRunButAreNotCounted)
{
    Network network = trainedOn(kBar);
    network.reset();
    draw(network, kStatePlane, kBar);
    network.recognitionStep();
    network.recognitionStep();
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch) << "the same report again";
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 2");

    // An edit towards the inverse pattern makes the next press advance.
    draw(network, kStatePlane, [](int n) { return -kBar(n); });
    // All sums change sign with the state, so the output is the inverse bar, which equals neither
    // the last output (the bar) nor the earlier one (all clear).
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_TRUE(holds(network, kStatePlane, [](int n) { return -kBar(n); }));
    EXPECT_TRUE(holds(network, kEarlierOutputPlane, kBar));
    EXPECT_EQ(network.stepCounter(), 2);
    EXPECT_EQ(network.stepLine(), "Шаг - 2");
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 2");
}

// The edited cell weakens the other sums from 504 to 488 in size and does not enter its own, as
// the diagonal is 0. The output is therefore still the bar, although the state is not.
TEST(RecognitionRun, AnExactMatchIsJudgedAgainstTheLastOutputNotTheState)
{
    Network network = trainedOn(kBar);
    network.reset();
    draw(network, kStatePlane, kBar);
    network.recognitionStep();
    network.planes().setCell(kStatePlane, 7, 7, kSet);
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch);
    EXPECT_EQ(network.planes().cell(kStatePlane, 7, 7), kSet) << "the edited state stays";
}

// The set value moves from neuron 0 to 1, back to 0 and to 1 again. The third output equals the
// first, which is then the earlier output; the state keeps the second.
TEST(RecognitionRun, ATwoStateCycleIsReported)
{
    Network network = swappingPairs();
    network.reset();
    network.planes().setCell(kStatePlane, 0, 0, kSet);  // neuron 0
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_EQ(network.recognitionStep(), Branch::Cycle);
    EXPECT_EQ(network.resultLine(), "Зацикливание, итерация - 3");
    EXPECT_TRUE(holds(network, kStatePlane, [](int n) { return n == 0 || n >= 16 ? kSet : kClear; }))
        << "the member accepted last";
}

// The first output is all set, so the advance moves the clear plane left by the reset from last to
// earlier, where the second output finds it.
TEST(RecognitionRun, AfterAResetAClearOutputOnTheSecondStepIsACycle)
{
    Network network = trainedOn(kAllClear);
    network.reset();
    draw(network, kStatePlane, kAllSet);
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    draw(network, kStatePlane, kAllClear);
    EXPECT_EQ(network.recognitionStep(), Branch::Cycle);
    EXPECT_EQ(network.resultLine(), "Зацикливание, итерация - 2");
}

// Leaves the counter at 9 with no report, the output of numbered(9) as the last and that of
// numbered(8) as the earlier one. The state a test draws next thus chooses the branch of the tenth
// press. A failed assertion in SetUp keeps the test body from running.
class TenthPress : public testing::Test {
protected:
    void SetUp() override
    {
        network.reset();
        for (int m = 1; m <= 9; ++m) {
            draw(network, kStatePlane, numbered(m));
            ASSERT_EQ(network.recognitionStep(), Branch::Advance) << "press " << m;
        }
        ASSERT_EQ(network.resultLine(), "");
    }

    Network network = swappingPairs();
};

TEST_F(TenthPress, AnAdvanceGivesUp)
{
    draw(network, kStatePlane, numbered(10));
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_EQ(network.resultLine(), "Не распознать");
    EXPECT_EQ(network.stepLine(), "Шаг - 10");

    draw(network, kStatePlane, numbered(11));
    EXPECT_EQ(network.recognitionStep(), Branch::Advance);
    EXPECT_EQ(network.stepCounter(), 10) << "the counter never passes the limit";
    EXPECT_EQ(network.resultLine(), "Не распознать");
}

// A match on the tenth press is reported as such; the text for giving up appears only when that
// press advances.
TEST_F(TenthPress, AnExactMatchCarriesTen)
{
    draw(network, kStatePlane, numbered(9));
    EXPECT_EQ(network.recognitionStep(), Branch::ExactMatch);
    EXPECT_EQ(network.resultLine(), "Точное совпадение, итерация - 10");
}

TEST_F(TenthPress, ACycleCarriesTen)
{
    draw(network, kStatePlane, numbered(8));
    EXPECT_EQ(network.recognitionStep(), Branch::Cycle);
    EXPECT_EQ(network.resultLine(), "Зацикливание, итерация - 10");
}

TEST(RecognitionRun, SumsWrapAroundIn32Bits)
{
    // Sample 0 makes w(0, 1) = 65536 * 32768 = 2^31, which wraps to the most
    // negative weight; every other sample and neuron is 0.
    Network network = createdNetwork();
    for (int k = 0; k < kSamplePlanes; ++k)
        draw(network, k, [](int) { return 0; });
    network.planes().setCell(0, 0, 0, 65536);
    network.planes().setCell(0, 1, 0, 32768);
    network.train();
    ASSERT_EQ(network.weights().at(0, 1), std::numeric_limits<std::int32_t>::min());

    draw(network, kStatePlane, kAllSet);
    network.recognitionStep();
    EXPECT_EQ(network.planes().neuron(kOutputPlane, 1), kClear) << "the sum -2^31 is negative";
    // In wider arithmetic this product would be +2^31 and would set neuron 1; only the 32-bit wrap
    // keeps it clear.
    draw(network, kStatePlane, kAllClear);
    network.recognitionStep();
    EXPECT_EQ(network.planes().neuron(kOutputPlane, 1), kClear) << "-1 * -2^31 wraps to -2^31";
}

}  // namespace
}  // namespace hopfield
