/*
 * Checks the bundled sample file in two stages. The first three tests work on the file: writing
 * what was parsed gives the same bytes, its cells hold only the two known texts, and its planes
 * equal the built-in letters. The rest train an AssociativeMemory on it and check recall, from the
 * samples themselves and from noisy ones.
 */
#include "model/experiments/basin_table.h"
#include "model/memory/associative_memory.h"
#include "samples/builtin_sets.h"
#include "samples/sample_file.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace hopfield {
namespace {

const std::string kExampleFile = HOPFIELD_EXAMPLE_SAMPLE_FILE;

TEST(BundledSampleFile, IsExactlyWhatTheWriterMakesOfItsTexts)
{
    const std::string content = testing_support::readFile(kExampleFile);
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(formatSampleFile(parseSampleFile(content).texts), content);
}

// Turns each loaded cell back into text and compares, so a text that merely loads as set or clear
// is caught.
TEST(BundledSampleFile, HoldsOnlySetAndClearCells)
{
    const LoadedSamples loaded = loadSampleFile(kExampleFile);
    for (int grid = 0; grid < kSamplePlanes; ++grid)
        for (int column = 0; column < kSide; ++column)
            for (int row = 0; row < kSide; ++row)
                EXPECT_EQ(loaded.texts[grid][column][row], cellTextOf(loaded.planes[grid][column][row] == kSet))
                    << "grid " << grid << ", column " << column << ", row " << row;
}

TEST(BundledSampleFile, IsTheBuiltinLetters)
{
    EXPECT_EQ(builtinSamples(*builtinSetNamed("letters")), loadSampleFile(kExampleFile).planes);
}

// Trained on all eight bundled samples, as the window is after start-up.
class BundledSample : public testing::TestWithParam<int> {
protected:
    // Runs before each test on a new fixture, so no press or drawing carries over.
    void SetUp() override { memory_.loadSamplesAndTrain(kExampleFile); }

    AssociativeMemory memory_;
};

TEST_P(BundledSample, IsAFixedPointReportedOnTheSecondStep)
{
    const Plane sample = memory_.sample(GetParam());
    memory_.reset();
    memory_.drawInput(sample);

    // The first press already gives the sample back, but only the second reports the match.
    EXPECT_EQ(memory_.press().branch, Branch::Advance);
    EXPECT_EQ(memory_.state(), sample);
    EXPECT_EQ(memory_.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory_.resultLine(), "Точное совпадение, итерация - 2");
    EXPECT_EQ(memory_.state(), sample);
}

// Range leaves out its end, so the parameter runs from 0 to kSamplePlanes - 1.
INSTANTIATE_TEST_SUITE_P(EachOfTheEight, BundledSample, testing::Range(0, kSamplePlanes));

// README's table of recall from noise: its seed and trials give its figures.
TEST_F(BundledSample, MemoryTestGivesTheFiguresOfReadme)
{
    const BasinTable table = *measureBasins(memory_, 1000, 64);
    using Row = std::array<int, kSamplePlanes>;
    const auto recalls = [&table](int flips) {
        Row row;
        for (int k = 0; k < kSamplePlanes; ++k)
            row[k] = table.recalls(flips, k);
        return row;
    };
    EXPECT_EQ(table.maxFlips(), 16);
    EXPECT_EQ(recalls(4), (Row{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}));
    // Exact counts: 986 means that 14 of 1000 trials missed the last sample.
    EXPECT_EQ(recalls(8), (Row{999, 996, 996, 998, 1000, 994, 998, 986}));
    EXPECT_EQ(recalls(16), (Row{911, 899, 891, 846, 895, 802, 847, 829}));
}

}  // namespace
}  // namespace hopfield
