/*
 * Checks that samples and runs can be captured and put back, and that the memory knows whether its
 * samples still match its weights. Samples are restored with their texts as well as their values,
 * because one value can be spelled in several ways. A restored run must also continue as the
 * original did, so the test presses again and compares the outcome. The check for changed samples
 * compares values with the last training and ignores both spelling and the run.
 */
#include "model/memory/associative_memory.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

using testing_support::samplesOfValues;

// Every sample holds a bar in column 0, read from texts "+1" as a file may give them.
LoadedSamples barSamples()
{
    SamplePlanes values{};
    for (Plane& plane : values)
        for (int column = 0; column < kSide; ++column)
            plane[column].fill(column == 0 ? kSet : kClear);
    // The texts are replaced after the values are set, so column 0 is spelled differently from
    // what an edit writes while its value stays the same.
    LoadedSamples samples = samplesOfValues(values);
    for (GridTexts& grid : samples.texts)
        grid[0].fill("+1");
    return samples;
}

TEST(SampleSnapshot, PutsBackTextsAndValuesThatEditsReplaced)
{
    AssociativeMemory memory;
    memory.replaceSamples(barSamples());
    const LoadedSamples before = memory.sampleSnapshot();
    // Clearing and setting again ends at the old value, so only the text can show that the
    // snapshot restored anything.
    memory.editSampleCell(3, 0, 2, false);
    memory.editSampleCell(3, 0, 2, true);
    EXPECT_EQ(memory.sampleTexts()[3][0][2], "1") << "an edit writes its own text";

    memory.replaceSamples(before);
    EXPECT_EQ(memory.sampleTexts()[3][0][2], "+1");
    EXPECT_EQ(memory.sampleSnapshot().texts, barSamples().texts);
    EXPECT_EQ(memory.sampleSnapshot().planes, barSamples().planes);
}

// A run in the middle: a drawing pressed twice, the second press an exact match.
TEST(RunSnapshot, PutsBackTheRunSoThatItGoesOnAsBefore)
{
    AssociativeMemory memory;
    memory.replaceSamples(barSamples());
    memory.train();
    memory.reset();
    memory.drawInputCell(0, 0, true);
    memory.drawInputCell(5, 5, true);
    memory.press();
    // Taken after one press, when the next one still has work to do; the snapshot after that press
    // is the outcome the restored run must reach again.
    const RunSnapshot midRun = memory.runSnapshot();
    const PlaneStore planes = memory.planes();
    memory.press();
    const RunSnapshot finished = memory.runSnapshot();
    ASSERT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");

    // Moves the step counter, the picture and the planes away from the middle of the run, so that
    // restoring has to bring each back.
    memory.reset();
    memory.drawInputCell(7, 7, true);
    memory.restoreRun(midRun);
    EXPECT_EQ(memory.runSnapshot(), midRun);
    EXPECT_EQ(memory.planes().plane(kStatePlane), planes.plane(kStatePlane));
    EXPECT_EQ(memory.planes().plane(kEarlierOutputPlane), planes.plane(kEarlierOutputPlane));
    EXPECT_EQ(memory.stepLine(), "Шаг - 1");
    EXPECT_EQ(memory.resultLine(), "");
    EXPECT_EQ(memory.inputPicture()[5][5], kSet);
    EXPECT_EQ(memory.inputPicture()[7][7], kClear) << "the reset's picture, not the later drawing";
    // Equal snapshots alone would not show that hidden parts of the run came back; the same press
    // must also lead to the same end.
    memory.press();
    EXPECT_EQ(memory.runSnapshot(), finished);
}

TEST(RunSnapshot, DiffersAfterAPressThatMovedTheRun)
{
    AssociativeMemory memory;
    const RunSnapshot start = memory.runSnapshot();
    EXPECT_EQ(memory.runSnapshot(), start);
    memory.press();
    EXPECT_NE(memory.runSnapshot(), start);
    memory.restoreRun(start);
    EXPECT_EQ(memory.stepLine(), "Шаг - 0");
    // Before the first press the result grid holds 0 in its cells, neither set nor clear, and the
    // restore returns to that.
    EXPECT_EQ(memory.resultPicture(), Plane{}) << "the result grid shows nothing again";
}

TEST(SamplesChangedSinceTraining, FollowsTheValuesAgainstTheLastTraining)
{
    AssociativeMemory memory;
    EXPECT_TRUE(memory.samplesChangedSinceTraining()) << "never trained";
    memory.replaceSamples(barSamples());
    memory.train();
    EXPECT_FALSE(memory.samplesChangedSinceTraining());

    // Column 4 lies outside the bar, so this cell was trained as clear and setting it is a real
    // change.
    memory.editSampleCell(6, 4, 4, true);
    EXPECT_TRUE(memory.samplesChangedSinceTraining());
    memory.editSampleCell(6, 4, 4, false);
    EXPECT_FALSE(memory.samplesChangedSinceTraining()) << "back to the trained value";

    // Column 0 belongs to the bar, so the cell is already set and the edit touches its text alone.
    memory.editSampleCell(6, 0, 1, true);
    EXPECT_FALSE(memory.samplesChangedSinceTraining()) << "the text \"+1\" became \"1\", the value stayed";
    memory.drawInputCell(2, 2, true);
    memory.press();
    EXPECT_FALSE(memory.samplesChangedSinceTraining()) << "the run is not the samples";

    // Zeros in place of the bar differ from the trained values until the next training takes them
    // in.
    memory.replaceSamples(samplesOfValues({}));
    EXPECT_TRUE(memory.samplesChangedSinceTraining());
    memory.train();
    EXPECT_FALSE(memory.samplesChangedSinceTraining());
}

}  // namespace
}  // namespace hopfield
