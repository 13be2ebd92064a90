/*
 * Drives one AssociativeMemory through editing, drawing, training, saving and loading, and checks
 * after each action both what changed and what had to stay. Samples, weights and the run are
 * separate: an edit changes no state, a drawing changes no sample, and training moves neither the
 * step counter nor the output planes. The file tests add a temporary folder and cover the round
 * trip, a load that fails and the load with training that starts the program.
 */
#include "model/memory/associative_memory.h"
#include "samples/sample_file_error.h"
#include "support/sample_values.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace hopfield {
namespace {

using testing_support::readFile;
using testing_support::TemporaryFolder;
using testing_support::writeFile;

class MemoryWithFile : public testing::Test {
protected:
    // Declared before fileName, whose initializer calls it; members are initialized in this order.
    TemporaryFolder folder;
    std::string fileName = folder.file(kSampleFileName);
    AssociativeMemory memory;
};

TEST(SampleEdits, SetTheValueAndTheTextTogether)
{
    AssociativeMemory memory;
    memory.editSampleCell(2, 3, 5, true);
    // Cells are addressed as column, then row, and neurons are counted along the rows: row 5 * 8 +
    // column 3 = 43.
    EXPECT_EQ(memory.planes().neuron(2, 43), kSet);
    EXPECT_EQ(memory.sampleTexts()[2][3][5], "1");
    memory.editSampleCell(2, 3, 5, false);
    EXPECT_EQ(memory.sample(2)[3][5], kClear);
    EXPECT_EQ(memory.sampleTexts()[2][3][5], "-1");
    EXPECT_EQ(memory.planes().neuron(kStatePlane, 43), kClear) << "the state is another plane";
}

TEST(InputDrawing, ChangesTheStateAndThePictureOnly)
{
    AssociativeMemory memory;
    memory.drawInputCell(3, 5, true);
    EXPECT_EQ(memory.planes().neuron(kStatePlane, 43), kSet);
    EXPECT_EQ(memory.inputPicture()[3][5], kSet);
    // The mirrored cell would be the one filled if column and row were swapped.
    EXPECT_EQ(memory.inputPicture()[5][3], 0) << "cells never drawn show nothing";
    EXPECT_EQ(memory.sample(0)[3][5], kClear);
    EXPECT_EQ(memory.stepLine(), "Шаг - 0");
}

TEST(Training, LeavesTheRunAsItWas)
{
    AssociativeMemory memory;
    memory.reset();
    memory.press();
    // A copy, since the planes must be compared with their values from before the training.
    const PlaneStore before = memory.planes();
    const std::string resultLine = memory.resultLine();

    memory.editSampleCell(0, 0, 0, true);
    memory.train();

    for (int plane = kOutputPlane; plane <= kEarlierOutputPlane; ++plane)
        EXPECT_EQ(memory.planes().plane(plane), before.plane(plane)) << "plane " << plane;
    EXPECT_EQ(memory.stepCounter(), 1);
    EXPECT_EQ(memory.stepLine(), "Шаг - 1");
    EXPECT_EQ(memory.resultLine(), resultLine);
    // The edit set neuron 0 in sample 0 alone, so neurons 0 and 1 agree in seven samples and
    // differ in one: 7 - 1 = 6. An edit that missed the training would leave 8.
    EXPECT_EQ(memory.weights().at(0, 1), 6);
}

TEST(Energy, IsMinusHalfTheSumOverAllPairs)
{
    AssociativeMemory memory;
    EXPECT_EQ(memory.energy(), 0) << "untrained";
    memory.train();
    // 64 * 63 ordered pairs of weight 8, each with x(i) * x(j) = 1.
    EXPECT_EQ(memory.energy(), -64 * 63 * 8 / 2);
    // Each of those pairs falls from 1 to -1, a change of 2, hence 2 * 126: the sum goes from 4032
    // to 3780 and the energy from -16128 to -15120.
    memory.drawInputCell(0, 0, true);
    // The 126 ordered pairs with neuron 0 turn to -1.
    EXPECT_EQ(memory.energy(), -(64 * 63 - 2 * 126) * 8 / 2);
}

TEST_F(MemoryWithFile, SavesTheTextsAndLoadsThemBackWithTheirValues)
{
    SamplePlanes values{};
    // A value that is neither set nor clear, to show that the round trip keeps the number and not
    // just its sign.
    values[7][1][2] = 5;
    memory.replaceSamples(testing_support::samplesOfValues(values));
    memory.editSampleCell(0, 0, 0, true);
    memory.saveSamples(fileName);
    const std::string saved = readFile(fileName);
    EXPECT_EQ(saved.substr(0, 10), "1,0,0,0,0,");

    AssociativeMemory loaded;
    loaded.loadSamples(fileName);
    EXPECT_EQ(loaded.sampleTexts(), memory.sampleTexts());
    EXPECT_EQ(loaded.sample(7)[1][2], 5);
    EXPECT_EQ(loaded.sample(0)[0][0], kSet);
    EXPECT_FALSE(loaded.weights().trained()) << "a load does not train";
}

TEST_F(MemoryWithFile, AFailedLoadChangesNothingAndSkipsTheTraining)
{
    memory.editSampleCell(1, 1, 1, true);
    // The line itself is valid, but the file ends long before its 64 lines. The edit above gives
    // the memory something a partial load would overwrite.
    writeFile(fileName, "1,1,1,1,1,1,1,1\r\n");
    EXPECT_THROW(memory.loadSamplesAndTrain(fileName), SampleFileError);
    EXPECT_EQ(memory.sample(1)[1][1], kSet);
    EXPECT_EQ(memory.sampleTexts()[1][1][1], "1");
    EXPECT_FALSE(memory.weights().trained());
}

TEST_F(MemoryWithFile, LoadingAndTrainingIsTheStartOfTheProgram)
{
    std::string content;
    for (int line = 0; line < kSampleFileLines; ++line)
        content += "1,1,1,1,1,1,1,1\r\n";
    writeFile(fileName, content);
    memory.loadSamplesAndTrain(fileName);
    EXPECT_EQ(memory.sample(4)[2][6], kSet);
    // All eight samples are alike, so each adds 1 to the weight.
    EXPECT_EQ(memory.weights().text(0, 1), "8");
    EXPECT_EQ(memory.stepLine(), "Шаг - 0");
    EXPECT_EQ(memory.planes().plane(kStatePlane), AssociativeMemory().state()) << "the run is untouched";
}

}  // namespace
}  // namespace hopfield
