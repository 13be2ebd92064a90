/*
 * Follows a synchronous recognition run press by press. A press computes an output from the state
 * and compares it with the last accepted output, then with the one before. Equal to the last is an
 * exact match, equal to the earlier one a cycle, and anything else an advance, which moves the
 * output into the state and shifts the two history planes. Reports leave state and history as they
 * were. The helpers build samples and drawings from functions of the neuron number, so the outputs
 * can be worked out by hand.
 */
#include "model/memory/associative_memory.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace hopfield {
namespace {

using testing_support::samplesOfValues;
using Pattern = std::function<std::int32_t(int neuron)>;

Plane planeOf(const Pattern& pattern)
{
    Plane plane;
    for (int n = 0; n < kNeurons; ++n)
        plane[columnOfNeuron(n)][rowOfNeuron(n)] = pattern(n);
    return plane;
}

bool holds(const AssociativeMemory& memory, int plane, const Pattern& pattern)
{
    return memory.planes().plane(plane) == planeOf(pattern);
}

const Pattern kAllClear = [](int) { return kClear; };
const Pattern kAllSet = [](int) { return kSet; };
// 0 is neither kClear nor kSet, so a history plane holding it can equal no output. That keeps a
// first press after program start from matching.
const Pattern kNothing = [](int) { return 0; };
const Pattern kBar = [](int n) { return columnOfNeuron(n) < 3 ? kSet : kClear; };

// Sample k holds what pattern(k) gives; trained on them.
AssociativeMemory trainedOn(const std::function<Pattern(int k)>& pattern)
{
    SamplePlanes values;
    for (int k = 0; k < kSamplePlanes; ++k)
        values[k] = planeOf(pattern(k));
    AssociativeMemory memory;
    memory.replaceSamples(samplesOfValues(values));
    memory.train();
    return memory;
}

AssociativeMemory trainedOn(const Pattern& sample)
{
    // The lambda returns a Pattern, which does not convert to an integer, so it fits the overload
    // above and not this one; otherwise the call would recurse.
    return trainedOn([&sample](int) { return sample; });
}

// Sample k links only neurons 2k and 2k + 1, so each swaps the other's value
// and every other neuron sums to 0.
AssociativeMemory swappingPairs()
{
    return trainedOn([](int k) { return Pattern([k](int n) { return n / 2 == k ? 1 : 0; }); });
}

// Trained on sample, reset, and with drawn on the input: where a run begins.
AssociativeMemory runStartingFrom(const Pattern& sample, const Pattern& drawn)
{
    AssociativeMemory memory = trainedOn(sample);
    memory.reset();
    memory.drawInput(planeOf(drawn));
    return memory;
}

// A state whose pairs 0 to 7 spell out m in binary; every m gives another output.
Pattern numbered(int m)
{
    // Bit b of m sets neuron 2b + 1. For m = 5 these are neurons 1 and 5; a press of the swapping
    // pairs then sets 0 and 4 instead, along with 16 and up, whose sums are 0. Different m up to
    // 255 therefore give different outputs.
    return [m](int n) { return n < 16 && n % 2 == 1 && (m >> (n / 2)) & 1 ? kSet : kClear; };
}

TEST(RecognitionRun, StartsAsTheProgramStarts)
{
    const AssociativeMemory memory;
    for (int k = 0; k < kSamplePlanes; ++k)
        EXPECT_TRUE(holds(memory, k, kAllClear)) << "sample " << k;
    EXPECT_EQ(memory.sampleTexts(), clearedSampleTexts());
    EXPECT_TRUE(holds(memory, kStatePlane, kAllClear));
    for (int plane : {kOutputPlane, kLastOutputPlane, kEarlierOutputPlane})
        EXPECT_TRUE(holds(memory, plane, kNothing)) << "plane " << plane;
    EXPECT_EQ(memory.inputPicture(), planeOf(kNothing)) << "nothing drawn yet";
    EXPECT_EQ(memory.resultPicture(), planeOf(kNothing)) << "nothing shown yet";
    EXPECT_FALSE(memory.weights().trained());
    EXPECT_EQ(memory.outcome(), RunOutcome::Running);
    EXPECT_FALSE(memory.finished());
    EXPECT_EQ(memory.stepCounter(), 0);
    EXPECT_EQ(memory.resultLine(), "");
    EXPECT_EQ(memory.stepLine(), "Шаг - 0");
}

TEST(RecognitionRun, UntrainedWeightsSumToZeroAndGiveSetEverywhere)
{
    AssociativeMemory memory;
    const Press press = memory.press();
    EXPECT_EQ(press.branch, Branch::Advance);
    EXPECT_TRUE(press.resultPictureChanged);
    EXPECT_TRUE(holds(memory, kStatePlane, kAllSet));
    EXPECT_EQ(memory.resultPicture(), planeOf(kAllSet));
    EXPECT_EQ(memory.inputPicture(), planeOf(kNothing)) << "the input grid shows only the drawing";
    EXPECT_EQ(memory.stepLine(), "Шаг - 1");
    EXPECT_EQ(memory.resultLine(), "");
}

TEST(RecognitionRun, FromProgramStartTheFirstStepAdvancesAndTheSecondIsNoCycle)
{
    AssociativeMemory memory = trainedOn(kAllClear);
    EXPECT_EQ(memory.press().branch, Branch::Advance) << "the history planes hold 0";
    EXPECT_TRUE(holds(memory, kLastOutputPlane, kAllClear));
    // The advance moved the old last output, still 0, into the earlier plane. The second output,
    // all clear, then matches the last plane and could not have matched this one.
    EXPECT_TRUE(holds(memory, kEarlierOutputPlane, kNothing));
    const Press second = memory.press();
    EXPECT_EQ(second.branch, Branch::ExactMatch);
    EXPECT_FALSE(second.resultPictureChanged);
    EXPECT_EQ(memory.outcome(), RunOutcome::ExactMatch);
    EXPECT_TRUE(memory.finished());
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");
}

TEST(RecognitionRun, ResetClearsTheRunButNotTheSamples)
{
    AssociativeMemory memory = trainedOn(kBar);
    memory.drawInputCell(4, 4, true);
    memory.press();
    memory.reset();
    // The history planes become clear rather than 0, so a clear output can match right after a
    // reset.
    for (int plane : {kOutputPlane, kStatePlane, kLastOutputPlane, kEarlierOutputPlane})
        EXPECT_TRUE(holds(memory, plane, kAllClear)) << "plane " << plane;
    EXPECT_EQ(memory.inputPicture(), planeOf(kAllClear));
    EXPECT_EQ(memory.resultPicture(), planeOf(kAllClear));
    EXPECT_TRUE(holds(memory, 0, kBar));
    EXPECT_EQ(memory.stepCounter(), 0);
    EXPECT_EQ(memory.outcome(), RunOutcome::Running);
    EXPECT_EQ(memory.resultLine(), "");
    EXPECT_EQ(memory.stepLine(), " ");
}

TEST(RecognitionRun, AfterAResetAClearOutputIsAnExactMatchAtOne)
{
    // A pair of neurons weighs 8. A set cell sees 54 clear and 9 set neighbours, a field of -360;
    // a clear one sees 53 and 10, or -344. Both turn clear, and the output equals the history the
    // reset left.
    AssociativeMemory memory = runStartingFrom(kAllClear, [](int n) { return n < 10 ? kSet : kClear; });
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 1");
    EXPECT_EQ(memory.stepLine(), "Шаг - 1");
    EXPECT_EQ(memory.planes().neuron(kStatePlane, 0), kSet) << "a report leaves the state as drawn";
    EXPECT_EQ(memory.resultPicture(), planeOf(kAllClear)) << "and the result picture as the reset left it";
}

TEST(RecognitionRun, ADrawnFixedPointIsReportedOnTheSecondPress)
{
    AssociativeMemory memory = runStartingFrom(kBar, kBar);
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.resultLine(), "");
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");
    EXPECT_TRUE(holds(memory, kStatePlane, kBar));
}

TEST(RecognitionRun, PressesAfterAReportRunButAreNotCounted)
{
    AssociativeMemory memory = runStartingFrom(kBar, kBar);
    memory.press();
    memory.press();
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch) << "the same report again";
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");

    // An edit towards the inverse pattern makes the next press advance.
    const Pattern inverse = [](int n) { return -kBar(n); };
    // The weights are sums of products of two cells of a sample, so negating the pattern leaves
    // them unchanged and the inverse is a fixed point too. It differs from both history planes,
    // the bar and all clear, hence the advance.
    memory.drawInput(planeOf(inverse));
    const Press press = memory.press();
    EXPECT_EQ(press.branch, Branch::Advance);
    EXPECT_TRUE(press.resultPictureChanged);
    EXPECT_TRUE(holds(memory, kStatePlane, inverse));
    EXPECT_EQ(memory.resultPicture(), planeOf(inverse));
    EXPECT_TRUE(holds(memory, kEarlierOutputPlane, kBar));
    EXPECT_EQ(memory.stepCounter(), 2);
    EXPECT_EQ(memory.stepLine(), "Шаг - 2");
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");
}

TEST(RecognitionRun, AnExactMatchIsJudgedAgainstTheLastOutputNotTheState)
{
    AssociativeMemory memory = runStartingFrom(kBar, kBar);
    memory.press();
    // One changed cell out of 64 does not alter the output, so it still equals the last one, and a
    // match does not copy the output into the state.
    memory.drawInputCell(7, 7, true);
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory.planes().cell(kStatePlane, 7, 7), kSet) << "the edited state stays";
}

TEST(RecognitionRun, ATwoStateCycleIsReported)
{
    AssociativeMemory memory = swappingPairs();
    memory.reset();
    // Press 1 moves the set cell to neuron 1 and sets 16 and up, press 2 moves it back to 0, and
    // press 3 gives neuron 1 again: the output of press 1, by now in the earlier plane.
    memory.drawInputCell(0, 0, true);  // neuron 0
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    const Press cycle = memory.press();
    EXPECT_EQ(cycle.branch, Branch::Cycle);
    EXPECT_FALSE(cycle.resultPictureChanged);
    EXPECT_EQ(memory.outcome(), RunOutcome::Cycle);
    EXPECT_EQ(memory.resultLine(), "Зацикливание, итерация - 3");
    const Pattern acceptedLast = [](int n) { return n == 0 || n >= 16 ? kSet : kClear; };
    EXPECT_TRUE(holds(memory, kStatePlane, acceptedLast)) << "the member accepted last";
    EXPECT_EQ(memory.resultPicture(), planeOf(acceptedLast));
}

TEST(RecognitionRun, AfterAResetAClearOutputOnTheSecondStepIsACycle)
{
    AssociativeMemory memory = runStartingFrom(kAllClear, kAllSet);
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    // After the first press the last output is all set and the earlier one is the all clear of the
    // reset. A clear output therefore matches the earlier plane, although it was the new drawing
    // that brought it about.
    memory.drawInput(planeOf(kAllClear));
    EXPECT_EQ(memory.press().branch, Branch::Cycle);
    EXPECT_EQ(memory.resultLine(), "Зацикливание, итерация - 2");
}

// Brings a run to nine counted advances, one short of the limit of ten. The history then holds the
// outputs of numbered(9) and numbered(8), so drawing 9, 8 or a new number makes the tenth press a
// match, a cycle or an advance.
class TenthPress : public testing::Test {
protected:
    void SetUp() override
    {
        memory.reset();
        for (int m = 1; m <= 9; ++m) {
            // Drawing over the state before the press keeps the pairs from swapping back and
            // forth, which would end the run in a cycle at press 3.
            memory.drawInput(planeOf(numbered(m)));
            ASSERT_EQ(memory.press().branch, Branch::Advance) << "press " << m;
        }
        ASSERT_EQ(memory.resultLine(), "");
        ASSERT_FALSE(memory.finished());
    }

    AssociativeMemory memory = swappingPairs();
};

TEST_F(TenthPress, AnAdvanceGivesUp)
{
    memory.drawInput(planeOf(numbered(10)));
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.outcome(), RunOutcome::NotRecognised);
    EXPECT_EQ(memory.resultLine(), "Не распознать");
    EXPECT_EQ(memory.stepLine(), "Шаг - 10");

    memory.drawInput(planeOf(numbered(11)));
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.stepCounter(), 10) << "the counter never passes the limit";
    EXPECT_EQ(memory.resultLine(), "Не распознать");
}

TEST_F(TenthPress, AnExactMatchCarriesTen)
{
    memory.drawInput(planeOf(numbered(9)));
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 10");

    // An advance after the report at the limit gives up after all.
    memory.drawInput(planeOf(numbered(12)));
    // The earlier report at step 2 outlived a later advance; at the limit the advance replaces it.
    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.resultLine(), "Не распознать");
}

TEST_F(TenthPress, ACycleCarriesTen)
{
    memory.drawInput(planeOf(numbered(8)));
    EXPECT_EQ(memory.press().branch, Branch::Cycle);
    EXPECT_EQ(memory.resultLine(), "Зацикливание, итерация - 10");
}

TEST(RecognitionRun, SumsWrapAroundIn32Bits)
{
    // Sample 0 makes w(0, 1) = 65536 * 32768 = 2^31, which wraps to the most
    // negative weight; every other sample and neuron is 0.
    AssociativeMemory memory = trainedOn([](int k) {
        return Pattern([k](int n) { return k > 0 || n > 1 ? 0 : n == 0 ? 65536 : 32768; });
    });
    ASSERT_EQ(memory.weights().at(0, 1), std::numeric_limits<std::int32_t>::min());

    // Neuron 0 is the one input of neuron 1 with a non-zero weight, so its cell alone decides the
    // sign. A 64-bit sum would also pass the first check, but in the second it would give +2^31
    // and so kSet.
    memory.drawInput(planeOf(kAllSet));
    memory.press();
    EXPECT_EQ(memory.planes().neuron(kOutputPlane, 1), kClear) << "the sum -2^31 is negative";
    memory.drawInput(planeOf(kAllClear));
    memory.press();
    EXPECT_EQ(memory.planes().neuron(kOutputPlane, 1), kClear) << "-1 * -2^31 wraps to -2^31";
}

}  // namespace
}  // namespace hopfield
