/*
 * Checks how RunTrace turns what happens to a memory into rows for the recorded events and points
 * for the current run. The caller first acts on the memory, then calls record with the matching
 * event; the trace compares the memory with what it saw before, so it has to exist before the
 * first change that is to be counted. Press rows carry the state they read and its fields, and a
 * finished run leaves a verdict. A reset clears the points, the origin and the verdict but keeps
 * the rows. The last test covers the seeded noise used for the drawings.
 */
#include "model/memory/run_trace.h"

#include "model/memory/input_drawings.h"
#include "network/local_fields.h"
#include "support/planes.h"
#include "support/random_memory.h"
#include "support/sample_values.h"
#include "support/written_out.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <vector>

namespace hopfield {
namespace {

// Eight copies of a bar of set cells in column 0: the network settles on it
// from anything within 31 cells.
class RunTraceOfABar : public testing::Test {
protected:
    void SetUp() override
    {
        SamplePlanes samples;
        samples.fill(testing_support::leftBar());
        memory.replaceSamples(testing_support::samplesOfValues(samples));
        memory.train();
        memory.reset();
    }

    AssociativeMemory memory;
};

TEST_F(RunTraceOfABar, FollowsARunFromANoisyDrawingToTheSample)
{
    RunTrace trace(memory);
    drawSampleAsInput(memory, 0);
    // Seed 11 has to put the three flips outside the bar for the count of 11 below: a flip on a
    // bar cell would clear it, giving 8 - 1 + 2 = 9.
    addInputNoise(memory, 3, 11);
    trace.record(TraceEvent::InputDrawn, memory);
    // The press runs while the arguments are evaluated, so the row describes the memory after it.
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    trace.record(TraceEvent::Press, memory, memory.press().branch);

    ASSERT_EQ(trace.rows().size(), 3u);
    const TraceRow& drawing = trace.rows()[0];
    EXPECT_EQ(drawing.event, TraceEvent::InputDrawn);
    EXPECT_EQ(drawing.changedCells, 8 + 3) << "from the all-clear reset: the bar and the noise";
    EXPECT_EQ(drawing.nearest, (NearestSample{0, false, 3}));

    const TraceRow& first = trace.rows()[1];
    EXPECT_EQ(first.press, 1);
    EXPECT_EQ(first.branch, Branch::Advance);
    EXPECT_EQ(first.changedCells, 3);
    EXPECT_EQ(first.nearest, (NearestSample{0, false, 0}));
    EXPECT_FALSE(first.finishedRun);
    // By -1/2 s'Ws with a pair weight of 8, three wrong cells give an overlap of 58 and an energy
    // of -4 * (58^2 - 64) = -13200; the bar itself gives -16128.
    EXPECT_LT(first.energy, drawing.energy);

    const TraceRow& second = trace.rows()[2];
    EXPECT_EQ(second.branch, Branch::ExactMatch);
    EXPECT_TRUE(second.finishedRun);
    EXPECT_EQ(second.changedCells, 0);

    ASSERT_EQ(trace.runPoints().size(), 3u);
    EXPECT_EQ(trace.runPoints()[0].press, 0);
    EXPECT_EQ(trace.runPoints()[0].energy, drawing.energy);
    EXPECT_EQ(trace.runPoints()[2].press, 2);
    // An exact match leaves the state alone, so its point repeats the energy of the press before.
    EXPECT_EQ(trace.runPoints()[2].energy, first.energy);
}

TEST_F(RunTraceOfABar, APressRecordsTheFieldsOfTheStateItRead)
{
    RunTrace trace(memory);
    drawSampleAsInput(memory, 0);
    addInputNoise(memory, 3, 11);
    // Copied before the press, because the press overwrites the state whose fields are checked.
    const Plane drawing = memory.state();
    trace.record(TraceEvent::InputDrawn, memory);
    trace.record(TraceEvent::Press, memory, memory.press().branch);

    EXPECT_EQ(trace.rows()[0].fields, NetworkFields{}) << "only presses read a state";
    const NetworkFields& fields = trace.rows()[1].fields;
    const LocalFields whole = localFields(memory.weights().values(), drawing);
    EXPECT_TRUE(std::equal(fields.begin(), fields.end(), whole.begin())) << "Hebb's integer fields exactly";
    EXPECT_EQ(trace.rows()[1].readState, drawing);
    EXPECT_EQ(trace.rows()[1].dynamics.mode, UpdateMode::Synchronous);
    // This holds in synchronous mode, where the neurons read the same old state. When they take
    // turns, a neuron can act on a field that differs from the recorded one.
    for (int n = 0; n < kNeurons; ++n)
        EXPECT_EQ(outputOfField(whole[n]), memory.state()[columnOfNeuron(n)][rowOfNeuron(n)]) << "neuron " << n;

    memory.setUpdateMode(UpdateMode::Asynchronous);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.rows()[2].dynamics.mode, UpdateMode::Asynchronous);
}

TEST_F(RunTraceOfABar, APressAfterTheRunHasFinishedIsNotCountedAsTheStepCounterDoesNot)
{
    RunTrace trace(memory);
    drawSampleAsInput(memory, 0);
    addInputNoise(memory, 3, 11);
    trace.record(TraceEvent::InputDrawn, memory);
    // The four presses are an advance, an exact match that ends the run, and two repeats of that
    // match. The step counter stops at 2 while rows and points go on, marked as not counted.
    for (int press = 0; press < 4; ++press)
        trace.record(TraceEvent::Press, memory, memory.press().branch);
    ASSERT_EQ(memory.stepCounter(), 2);

    const std::deque<TraceRow>& rows = trace.rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[1].counted && rows[2].counted);
    EXPECT_EQ(rows[2].press, memory.stepCounter()) << "the press that finished the run";
    for (const TraceRow& after : {rows[3], rows[4]}) {
        EXPECT_FALSE(after.counted);
        EXPECT_FALSE(after.finishedRun);
        EXPECT_EQ(after.branch, Branch::ExactMatch);
    }
    std::vector<bool> counted;
    for (const RunPoint& point : trace.runPoints())
        counted.push_back(point.counted);
    EXPECT_EQ(counted, (std::vector<bool>{true, true, true, false, false})) << "the drawing, two steps, two more";

    memory.reset();
    trace.record(TraceEvent::Reset, memory);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_TRUE(trace.rows().back().counted);
}

TEST_F(RunTraceOfABar, TheSampleTakenIsKeptWithTheCellsChangedWhenTheRunBegan)
{
    RunTrace trace(memory);
    EXPECT_FALSE(trace.origin());
    drawSampleAsInput(memory, 2);
    trace.record(TraceEvent::InputDrawn, memory);
    // The sample is named after its drawing has been recorded. Until a press begins the run, the
    // count of changed cells reads -1.
    trace.sampleTaken(2);
    addInputNoise(memory, 3, 11);
    trace.record(TraceEvent::InputDrawn, memory);
    // Cell (7, 7) must not be one of the noisy cells: it would then be set already, and the count
    // would stay at 3 instead of reaching 4.
    memory.drawInputCell(7, 7, true);
    trace.record(TraceEvent::InputDrawn, memory);
    EXPECT_EQ(trace.origin(), (DrawingOrigin{2, -1}));

    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.origin(), (DrawingOrigin{2, 4})) << "the noise and the edit";
    memory.drawInputCell(6, 6, true);
    trace.record(TraceEvent::InputDrawn, memory);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.origin(), (DrawingOrigin{2, 4})) << "as the run began";

    // Taken after the run has finished, the sample does not speak for it.
    while (!memory.finished())
        trace.record(TraceEvent::Press, memory, memory.press().branch);
    drawSampleAsInput(memory, 1);
    trace.record(TraceEvent::InputDrawn, memory);
    trace.sampleTaken(1);
    // This press continues a finished run and begins none, so it fixes no count: the new origin
    // keeps its -1 until the reset drops it.
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.origin(), (DrawingOrigin{1, -1}));

    memory.reset();
    trace.record(TraceEvent::Reset, memory);
    EXPECT_FALSE(trace.origin());
}

TEST_F(RunTraceOfABar, EditsInARowShareOneRowAndCountWhatTheyChanged)
{
    RunTrace trace(memory);
    memory.drawInputCell(3, 3, true);
    trace.record(TraceEvent::InputDrawn, memory);
    memory.drawInputCell(4, 4, true);
    trace.record(TraceEvent::InputDrawn, memory);
    // The shared row is measured from the state before its first edit, not edit by edit: set and
    // cleared again, (3, 3) drops out and (4, 4) remains.
    memory.drawInputCell(3, 3, false);
    trace.record(TraceEvent::InputDrawn, memory);
    ASSERT_EQ(trace.rows().size(), 1u);
    EXPECT_EQ(trace.rows()[0].changedCells, 1) << "cell (3, 3) came back";

    trace.record(TraceEvent::Trained, memory);
    memory.drawInputCell(5, 5, true);
    trace.record(TraceEvent::InputDrawn, memory);
    EXPECT_EQ(trace.rows().size(), 3u);
    EXPECT_EQ(trace.rows()[2].changedCells, 1);
}

TEST_F(RunTraceOfABar, AResetStartsTheEnergiesAndPressesAfreshAndOldRowsGo)
{
    RunTrace trace(memory);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    memory.reset();
    trace.record(TraceEvent::Reset, memory);
    EXPECT_TRUE(trace.runPoints().empty());
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.rows().back().press, 1);

    // One press since the reset came before this loop, so kMaxRows more overflow the points by one
    // and the rows by three. The oldest entries go, the sizes stay at kMaxRows, and the press
    // number runs on past the finished run to kMaxRows + 1.
    for (std::size_t press = 0; press < RunTrace::kMaxRows; ++press)
        trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.rows().size(), RunTrace::kMaxRows);
    EXPECT_EQ(trace.runPoints().size(), RunTrace::kMaxRows);
    EXPECT_EQ(trace.runPoints().back().press, static_cast<int>(RunTrace::kMaxRows) + 1);
}

TEST_F(RunTraceOfABar, TheVerdictIsTheStateAndSamplesAtTheEndUntilTheReset)
{
    RunTrace trace(memory);
    drawSampleAsInput(memory, 0);
    trace.sampleTaken(0);
    addInputNoise(memory, 3, 11);
    trace.record(TraceEvent::InputDrawn, memory);
    // The verdict is checked before each press, the finishing one included, so it may appear with
    // that press and no sooner.
    while (!memory.finished()) {
        EXPECT_FALSE(trace.verdict());
        trace.record(TraceEvent::Press, memory, memory.press().branch);
    }
    const RunVerdict atTheEnd{RunOutcome::ExactMatch, NearestSample{0, false, 0}, DrawingOrigin{0, 3}};
    EXPECT_EQ(trace.verdict(), atTheEnd);

    // Samples edited after the end have rows of their own; the verdict stays.
    memory.replaceSamples(testing_support::samplesOfValues({}));
    trace.record(TraceEvent::SamplesChanged, memory);
    EXPECT_NE(trace.nearest(), atTheEnd.nearest);
    EXPECT_EQ(trace.rows().back().nearest, trace.nearest());
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.verdict(), atTheEnd) << "a press after the end does not finish the run again";

    memory.reset();
    trace.record(TraceEvent::Reset, memory);
    EXPECT_FALSE(trace.verdict());
}

TEST_F(RunTraceOfABar, TheCurrentRunStartsAfterTheLatestReset)
{
    RunTrace trace(memory);
    EXPECT_EQ(trace.currentRunStart(), 0u);
    memory.drawInputCell(7, 7, true);
    trace.record(TraceEvent::InputDrawn, memory);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    memory.reset();
    trace.record(TraceEvent::Reset, memory);
    // The drawing, the press and the reset take rows 0 to 2, so the run starts at index 3, one
    // past the last row until the next press fills it.
    EXPECT_EQ(trace.currentRunStart(), 3u);
    trace.record(TraceEvent::Press, memory, memory.press().branch);
    EXPECT_EQ(trace.currentRunStart(), 3u);
}

TEST_F(RunTraceOfABar, AnEditJoinsTheRowOfTheEditItContinues)
{
    RunTrace trace(memory);
    memory.editSampleCell(1, 0, 0, false);
    trace.record(TraceEvent::SamplesChanged, memory);
    memory.editSampleCell(1, 0, 1, false);
    // The last argument asks to join the row before. Sample edits need it, unlike input drawings,
    // which join when they directly follow one another.
    trace.record(TraceEvent::SamplesChanged, memory, Branch::Advance, {}, true);
    EXPECT_EQ(trace.rows().size(), 1u) << "one stroke";
    memory.editSampleCell(1, 0, 2, false);
    trace.record(TraceEvent::SamplesChanged, memory);
    EXPECT_EQ(trace.rows().size(), 2u) << "a stroke of its own";
    trace.record(TraceEvent::Trained, memory, Branch::Advance, {}, true);
    EXPECT_EQ(trace.rows().size(), 3u) << "another operation never joins";
}

// Eight all-clear samples weigh every pair 8: a state of 32 set cells flips
// every cell at each press, so the run alternates between it and its inverse.
TEST(RunTraceOfACycle, NamesTheCellsInWhichTheTwoStatesDiffer)
{
    AssociativeMemory memory;
    SamplePlanes samples;
    samples.fill(testing_support::filledWith(kClear));
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.train();
    memory.reset();
    Plane half = testing_support::filledWith(kClear);
    // Four full columns make 32 set and 32 clear cells, so the state sums to 0 and a neuron's
    // field is 8 * (0 - its own value), which has the opposite sign.
    for (int column = 0; column < 4; ++column)
        half[column].fill(kSet);
    memory.drawInput(half);
    RunTrace trace(memory);
    while (!memory.finished()) {
        trace.record(TraceEvent::Press, memory, memory.press().branch);
        if (!memory.finished()) {
            EXPECT_TRUE(trace.rows().back().alternatingCells().empty());
        }
    }
    // Press 1 gives the inverse, press 2 the drawing and press 3 the inverse again, which equals
    // the earlier output. The state read by the reporting press is therefore the drawing itself.
    const TraceRow& cycle = trace.rows().back();
    ASSERT_EQ(cycle.branch, Branch::Cycle);
    EXPECT_EQ(cycle.press, 3);
    std::vector<int> every(kNeurons);
    for (int n = 0; n < kNeurons; ++n)
        every[static_cast<std::size_t>(n)] = n;
    EXPECT_EQ(cycle.alternatingCells(), every);
    EXPECT_EQ(cycle.output, testing_support::inverted(half));
    EXPECT_EQ(cycle.readState, half);
}

// Under the real rules the integer energy would read 0 whatever the state.
TEST(RunTraceOfARealRule, EachPointHoldsTheEnergyAndTheOverlapsOfItsStateAndEachPressItsFields)
{
    std::mt19937 random(28);
    for (const Training training : {Training{LearningRule::Storkey, SelfConnections::Zero},
                                    Training{LearningRule::Covariance, SelfConnections::Keep}}) {
        AssociativeMemory memory = testing_support::trainedOnRandomSamples(random, training);
        const double threshold = training.rule == LearningRule::Covariance ? -2.5 : 0;
        memory.setDynamics({UpdateMode::Asynchronous, 1, threshold});
        memory.reset();
        RunTrace trace(memory);
        memory.drawInput(testing_support::randomSigns(random));
        trace.record(TraceEvent::InputDrawn, memory);
        // states[p] is the state after press p, with the drawing at 0. It lines up by index with
        // both the rows and the run points because one drawing and then nothing but presses are
        // recorded.
        std::vector<Plane> states{memory.state()};
        for (int press = 0; press < 3; ++press) {
            trace.record(TraceEvent::Press, memory, memory.press().branch);
            states.push_back(memory.state());
        }

        ASSERT_EQ(trace.runPoints().size(), states.size());
        for (std::size_t press = 0; press < states.size(); ++press) {
            const RunPoint& point = trace.runPoints()[press];
            const double energy = testing_support::energyWrittenOut(memory, states[press], threshold);
            EXPECT_NEAR(point.energy, energy, 1e-9) << nameOf(training.rule) << ", press " << press;
            // Keeps the comparison above from passing with 0 on both sides.
            EXPECT_NE(energy, 0) << nameOf(training.rule) << ", press " << press;
            EXPECT_EQ(point.rule, training.rule);
            for (int k = 0; k < kSamplePlanes; ++k)
                EXPECT_DOUBLE_EQ(point.overlaps[k], testing_support::overlapCounted(memory.sample(k), states[press]))
                    << "sample " << k;
            if (press > 0) {
                const TraceRow& row = trace.rows()[press];
                EXPECT_NEAR(row.energy, energy, 1e-9);
                // The fields belong to the state before the press, even in asynchronous mode,
                // where later neurons act on a partly updated one. The first wrong neuron ends the
                // test, which spares up to 64 similar failures.
                for (int j = 0; j < kNeurons; ++j)
                    ASSERT_NEAR(row.fields[j], testing_support::fieldWrittenOut(memory, states[press - 1], j), 1e-9)
                        << nameOf(training.rule) << ", press " << press << ", neuron " << j;
            }
        }
    }
}

TEST(InputNoise, FlipsThatManyShownCellsAndASeedRepeatsThem)
{
    AssociativeMemory memory;
    addInputNoise(memory, 5, 3);
    const Plane first = memory.inputPicture();
    int set = 0;
    for (const auto& column : first)
        for (const std::int32_t cell : column)
            set += cell == kSet;
    EXPECT_EQ(set, 5) << "cells never drawn show clear";
    EXPECT_EQ(hammingDistance(memory.state(), AssociativeMemory().state()), 5) << "the state took the edits";

    // The seed picks the same cells again, so the second call undoes the first. The check is for
    // not set rather than for clear, since cells never drawn may still hold 0.
    addInputNoise(memory, 5, 3);
    for (const auto& column : memory.inputPicture())
        for (const std::int32_t cell : column)
            EXPECT_NE(cell, kSet) << "the same cells flipped back";
    AssociativeMemory again;
    addInputNoise(again, 5, 3);
    EXPECT_EQ(again.inputPicture(), first);
}

}  // namespace
}  // namespace hopfield
