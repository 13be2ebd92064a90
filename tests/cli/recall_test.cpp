/*
 * Runs the recall command of the program in a temporary folder and compares its captured output
 * with expected values. Each test writes the samples to ss.txt there, hands the folder and the
 * arguments to runCli, and inspects what comes back. The table-driven part checks how many presses
 * a run takes and what its last JSON line says, while the single tests pin whole outputs, energies
 * and nearest samples. Text output counts samples from 1 and JSON from 0, so one sample goes by
 * two numbers here.
 */
#include "cli_runner.h"
#include "support/case_names.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

// Joins eight equal cells into a row and closes every row with lineEnd, the last one included. The
// callers choose the kind of file through `lines`: 64 lines hold eight samples of eight rows, 8
// lines hold one pattern.
std::string repeatedLine(const std::string& cell, const std::string& lineEnd, int lines)
{
    // The first cell goes in without a comma, so the loop starts at 1 and adds the other seven.
    std::string row = cell;
    for (int column = 1; column < 8; ++column)
        row += "," + cell;
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += row + lineEnd;
    return text;
}

// The order of these constants matters, since kOneSetCell is built from kClearPattern: it drops
// the two characters of the first "-1" and puts "1" in front of the rest.
const std::string kClearSamples = repeatedLine("-1", "\r\n", 64);
const std::string kClearPattern = repeatedLine("-1", "\n", 8);
// Only row 0, column 0 is set.
const std::string kOneSetCell = "1" + kClearPattern.substr(2);

// One row of the case table. `presses` is the number of JSON lines expected, which may differ from
// the counter inside lastPress: with --presses 4 on the fixed point four lines come out, but the
// counter stays at 2, the press that left the message.
struct RecallRun {
    const char* name;
    std::string samples;
    std::string pattern;
    std::vector<std::string> options;
    int presses;
    // What the last JSON line says, from "branch" to "result_line".
    std::string lastPress;
};

// Names the case in test listings instead of dumping its bytes.
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

class RecallRunTest : public ::testing::TestWithParam<RecallRun> {};

// The earlier lines are only counted, and the last one is compared in part, so a change in the
// lines before it does not fail here unless their number changes.
TEST_P(RecallRunTest, PressesUntilTheRunLeavesAMessage)
{
    const RecallRun& recall = GetParam();
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), recall.samples);
    writeFile(folder.file("pattern.txt"), recall.pattern);
    std::vector<std::string> arguments = {"recall", "--json"};
    // The options go between the command and the pattern name, so a case lists just what sets it
    // apart.
    arguments.insert(arguments.end(), recall.options.begin(), recall.options.end());
    arguments.push_back("pattern.txt");

    const CliRun run = runCli(arguments, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    // This has to be an ASSERT, because lines.back() below needs at least one line.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(recall.presses));
    // rfind with position 0 can match at the very start alone, so this tests how the line begins.
    // The comma after the number keeps press 1 from matching press 10 or 11.
    EXPECT_EQ(lines.back().rfind("{\"press\": " + std::to_string(recall.presses) + ", ", 0), 0u) << lines.back();
    // The expected fragment is looked up inside the line because the energy, the state and other
    // fields follow it and are not in the table.
    EXPECT_NE(lines.back().find(recall.lastPress), std::string::npos) << lines.back();
}

// Builds the expected JSON fragment. The counter goes into both its own field and the step line,
// so counter 3 gives "counter": 3 and a step line ending in 3. The result is searched for as plain
// text, so field order, spaces and quotes must match the program's output exactly, and resultLine
// goes in without any escaping.
std::string lastPress(const char* branch, int counter, const std::string& resultLine)
{
    const std::string count = std::to_string(counter);
    return std::string("\"branch\": \"") + branch + "\", \"counter\": " + count + ", \"step_line\": \"Шаг - " + count
        + "\", \"result_line\": \"" + resultLine + "\"";
}

// digits.txt holds the digits 0 to 7; fixed_point.txt is the state that
// sample 5 settles into; cycle.txt and ten_presses.txt are drawings found by
// trial against those samples.
INSTANTIATE_TEST_SUITE_P(Cli, RecallRunTest,
                         ::testing::Values(RecallRun{"FixedPointAfterReset",
                                                     fixture("digits.txt"),
                                                     fixture("fixed_point.txt"),
                                                     {"--reset"},
                                                     2,
                                                     lastPress("exact", 2, "Точное совпадение, итерация - 2")},
                                           RecallRun{"TwoStateCycle",
                                                     fixture("digits.txt"),
                                                     fixture("cycle.txt"),
                                                     {"--reset"},
                                                     3,
                                                     lastPress("cycle", 3, "Зацикливание, итерация - 3")},
                                           RecallRun{"TenPressLimit",
                                                     fixture("digits.txt"),
                                                     fixture("ten_presses.txt"),
                                                     {"--reset"},
                                                     10,
                                                     lastPress("advance", 10, "Не распознать")},
                                           RecallRun{"FewerPressesThanTheRunNeeds",
                                                     fixture("digits.txt"),
                                                     fixture("ten_presses.txt"),
                                                     {"--presses", "3"},
                                                     3,
                                                     lastPress("advance", 3, "")},
                                           RecallRun{"PressesAfterAMessageAreNotCounted",
                                                     fixture("digits.txt"),
                                                     fixture("fixed_point.txt"),
                                                     {"--reset", "--presses", "4"},
                                                     4,
                                                     lastPress("exact", 2, "Точное совпадение, итерация - 2")},
                                           RecallRun{"MatchAfterTheLimitKeepsCounterTen",
                                                     fixture("digits.txt"),
                                                     fixture("ten_presses.txt"),
                                                     {"--presses", "11", "--reset"},
                                                     11,
                                                     lastPress("exact", 10, "Точное совпадение, итерация - 10")},
                                           RecallRun{"ClearOutputMatchesTheResetAtOnce",
                                                     kClearSamples,
                                                     kClearPattern,
                                                     {"--reset"},
                                                     1,
                                                     lastPress("exact", 1, "Точное совпадение, итерация - 1")},
                                           RecallRun{"FirstPressFromProgramStartAdvances",
                                                     kClearSamples,
                                                     kClearPattern,
                                                     {},
                                                     2,
                                                     lastPress("exact", 2, "Точное совпадение, итерация - 2")}),
                         kCaseName);

// Pins the full text output, with the blank line between presses. The first press advances and the
// second finds the same state again, so grid, energy and nearest sample repeat while the branch
// and the message lines change.
TEST(CliRecall, PrintsWhatTheWindowShowsAfterEachPress)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    // Sample 6 is the digit 5. This grid differs from it in row 0 at columns 1 and 6 and in row 1
    // at column 6, which gives the distance 3.
    const std::string grid = "..####..\n.#....#.\n.#......\n.#####..\n......#.\n......#.\n.#....#.\n..####..\n";

    const CliRun run = runCli({"recall", "--reset", fixturePath("fixed_point.txt")}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The energy was worked out by hand from the weights.
    EXPECT_EQ(run.out,
              "press 1: advance\n"
              "step line: Шаг - 1\n"
              "result line:\n"
              "energy: -6468\n"
              "result grid:\n"
                  + grid
                  + "nearest: sample 6, distance 3\n"
                    "\n"
                    "press 2: exact\n"
                    "step line: Шаг - 2\n"
                    "result line: Точное совпадение, итерация - 2\n"
                    "energy: -6468\n"
                    "result grid:\n"
                  + grid + "nearest: sample 6, distance 3\n");
}

// The state is the grid of the test above with # as 1 and . as -1, one inner array to a row. The
// whole line is compared, so the order of the fields and the defaults at its end are pinned too.
TEST(CliRecall, JsonLineHoldsTheStatePlaneRowByRow)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));

    const CliRun run = runCli({"recall", "--json", "--presses", "1", fixturePath("fixed_point.txt")}, folder.path());

    EXPECT_EQ(run.out,
              "{\"press\": 1, \"branch\": \"advance\", \"counter\": 1, \"step_line\": \"Шаг - 1\", "
              "\"result_line\": \"\", \"energy\": -6468, \"state\": ["
              "[-1, -1, 1, 1, 1, 1, -1, -1], [-1, 1, -1, -1, -1, -1, 1, -1], "
              "[-1, 1, -1, -1, -1, -1, -1, -1], [-1, 1, 1, 1, 1, 1, -1, -1], "
              "[-1, -1, -1, -1, -1, -1, 1, -1], [-1, -1, -1, -1, -1, -1, 1, -1], "
              "[-1, 1, -1, -1, -1, -1, 1, -1], [-1, -1, 1, 1, 1, 1, -1, -1]], "
              "\"nearest_sample\": 5, \"nearest_inverse\": false, \"distance\": 3, "
              "\"noise_seed\": 1, \"order_seed\": 1, \"update\": \"sync\", \"rule\": \"hebb\", "
              "\"self_connections\": 0, \"temperature\": null}\n");
}

// The pattern is the exact opposite of the samples, so the distance to the inverse is 0. All eight
// samples are equal, and the first of them is the one named.
TEST(CliRecall, AnInvertedSampleIsNamedAsSuch)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), kClearSamples);
    writeFile(folder.file("pattern.txt"), repeatedLine("1", "\n", 8));

    const CliRun text = runCli({"recall", "--reset", "pattern.txt"}, folder.path());
    const CliRun json = runCli({"recall", "--reset", "--json", "pattern.txt"}, folder.path());

    // rfind picks the line of the last press, and the comparison runs to the end of the output, so
    // nothing may follow it.
    EXPECT_EQ(text.out.substr(text.out.rfind("nearest: ")), "nearest: inverse of sample 1, distance 0\n");
    EXPECT_NE(json.out.find("\"nearest_sample\": 0, \"nearest_inverse\": true, \"distance\": 0,"), std::string::npos)
        << json.out;
}

// With all samples at -1 each weight off the diagonal is 8, so cell 0 receives 63 * 8 * -1 = -504
// and is cleared. The output is then all clear, as the reset left it, and the first press already
// matches.
TEST(CliRecall, MatchLeavesTheResultGridAsTheResetPaintedIt)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), kClearSamples);
    writeFile(folder.file("pattern.txt"), kOneSetCell);

    const CliRun text = runCli({"recall", "--reset", "pattern.txt"}, folder.path());
    const CliRun json = runCli({"recall", "--reset", "--json", "pattern.txt"}, folder.path());

    EXPECT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("result grid:\n........\n........\n........\n........\n"
                            "........\n........\n........\n........\n"),
              std::string::npos)
        << text.out;
    // The JSON state still begins with the set cell of the pattern although the text grid is
    // clear, so on such a match the two forms show different planes.
    EXPECT_NE(json.out.find("\"state\": [[1, -1, -1,"), std::string::npos) << json.out;
}

// The wrapped square is the weight of each pair of different cells, and the diagonal is 0. All
// cells are equal, so each of the 64 * 63 / 2 = 2016 pairs adds 2147479015, which makes
// 4329317694240. A signed 32-bit integer ends at 2147483647.
TEST(CliRecall, EnergyOfWrappedWeightsNeedsSixtyFourBits)
{
    TemporaryFolder folder;
    // Sample 0 holds 46341 everywhere, whose square wraps to -2147479015.
    writeFile(folder.file("ss.txt"), repeatedLine("46341", "\r\n", 8) + repeatedLine("0", "\r\n", 56));
    writeFile(folder.file("pattern.txt"), repeatedLine("1", "\n", 8));

    const CliRun run = runCli({"recall", "--json", "--presses", "1", "pattern.txt"}, folder.path());

    EXPECT_NE(run.out.find("\"energy\": 4329317694240,"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace hopfield::testing_support
