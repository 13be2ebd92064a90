/*
 * Checks the one-step-error command, which gives the chance that a neuron of a stored pattern
 * flips in one synchronous step. The JSON test compares the theory and the measurement with known
 * chances for 120 neurons and repeats the run on other thread counts. The text test pins the
 * header and shows what keeping the self-connections does to the rows.
 */
#include "cli_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

TEST(CliOneStepError, JsonGivesTheCoursesExactChancesBesideAMeasurementNearThem)
{
    TemporaryFolder folder;
    const std::vector<std::string> command
        = {"one-step-error", "--neurons", "120", "--patterns", "12,24,48,70,100,120", "--trials", "200", "--json"};
    auto on = [&](const std::string& threads) {
        std::vector<std::string> words = command;
        words.insert(words.end(), {"--threads", threads});
        return runCli(words, folder.path());
    };
    const CliRun run = on("1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    const int patterns[] = {12, 24, 48, 70, 100, 120};
    // With as many patterns as neurons the signal is one standard deviation of the crosstalk, and
    // the normal tail beyond that is 0.1587, the last entry.
    const double exact[] = {0.0005, 0.0115, 0.0558, 0.0946, 0.1365, 0.1587};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        const std::string head = "{\"patterns\": " + std::to_string(patterns[row]) + ", \"error\": ";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        const std::size_t theoryAt = line.find(", \"theory\": ");
        ASSERT_NE(theoryAt, std::string::npos) << line;
        ASSERT_EQ(line.back(), '}') << line;
        // Each number is read from just behind its key up to the next comma or brace; the key of
        // the theory is 12 characters long.
        const double error = std::strtod(line.c_str() + head.size(), nullptr);
        const double theory = std::strtod(line.c_str() + theoryAt + 12, nullptr);
        // Half a unit of the fourth decimal: the theory must round to the listed value. The
        // measurement below comes from random patterns and gets a wider margin.
        EXPECT_NEAR(theory, exact[row], 0.00005) << line;
        EXPECT_NEAR(error, exact[row], 0.004) << line;
    }
    for (const std::string threads : {"2", "3", "8"})
        EXPECT_EQ(on(threads).out, run.out) << threads << " threads";
}

TEST(CliOneStepError, TextNamesWhatMadeItAndKeepsTheSelfConnections)
{
    TemporaryFolder folder;
    const CliRun run = runCli({"one-step-error", "--neurons", "64", "--patterns", "1,64", "--trials", "20",
                               "--self-connections", "keep", "--seed", "3"},
                              folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // Two header lines and a row for each of the two numbers of patterns.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0],
              "share of neurons one synchronous step from a stored pattern flips, 64 neurons, 20 trials of "
              "fresh patterns, seed 3, Hebbian rule, self-connections keep");
    EXPECT_EQ(lines[1], "patterns   error  error 95 % interval   exact  normal");
    EXPECT_EQ(lines[2], "       1  0.0000    0.0000 to 0.0000  0.0000  0.0000") << "one pattern is always stable";
    // Kept, the signal of 63 + 64 stands against 63 * 63 terms: two
    // standard deviations, a normal tail of 0.0228 where a zero diagonal
    // gives 0.1587.
    EXPECT_EQ(lines[3].rfind("      64  0.0", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find("0.1587"), std::string::npos) << "the normal approximation is the zero diagonal's";
}

}  // namespace
}  // namespace hopfield::testing_support
