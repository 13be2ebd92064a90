/*
 * Checks the capacity command, which stores a growing number of fresh patterns and reports how
 * many are fixed points and how many are recalled from noise. The tests read one row for each
 * number of patterns, as text or JSON, and compare whole runs to show that neither the thread
 * count nor the spelling of an option changes them.
 */
#include "cli_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

TEST(CliCapacity, PrintsARowForEachNumberOfPatterns)
{
    TemporaryFolder folder;
    const CliRun run = runCli({"capacity", "--trials", "10"}, folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // Two header lines, then a row for each number of patterns from 1 to the default 20.
    ASSERT_EQ(lines.size(), 2u + 20u) << run.out;
    EXPECT_EQ(lines[0],
              "fixed points and exact recalls in per cent, 10 trials of fresh patterns, 6 flipped cells, seed 1, "
              "synchronous update, Hebbian rule, self-connections 0, no temperature");
    EXPECT_EQ(lines[1], "patterns  stable  recalled  recalled 95 % interval");
    // The lower end agrees with Wilson's interval for 10 successes in 10 trials: 10 / (10 + 1.96 *
    // 1.96) = 0.722.
    EXPECT_EQ(lines[2], "       1   100.0     100.0   72.2 to 100.0") << "one pattern always comes back";
    EXPECT_EQ(lines.back().rfind("      20", 0), 0u) << lines.back();
}

TEST(CliCapacity, JsonGivesTheSharesOfEachNumberOfPatternsAndASeedRepeatsThem)
{
    TemporaryFolder folder;
    const std::vector<std::string> options
        = {"capacity", "--patterns", "12", "--trials", "20", "--noise", "10", "--json"};
    // Puts the shared options, the command first among them, before the ones a run adds.
    auto with = [&options](std::vector<std::string> more) {
        more.insert(more.begin(), options.begin(), options.end());
        return more;
    };
    const CliRun run = runCli(with({"--seed", "7"}), folder.path());
    const CliRun again = runCli(with({"--seed=7"}), folder.path());
    const CliRun async = runCli(with({"--seed", "7", "--update", "async"}), folder.path());
    const CliRun asyncAlone = runCli(with({"--seed", "7", "--update", "async", "--threads", "1"}), folder.path());

    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0],
              "{\"patterns\": 1, \"stable\": 1, \"theory_stable\": 1, \"recalled\": 1, \"trials\": 20, \"noise\": 10, "
              "\"seed\": 7, "
              "\"noise_seed\": 7, \"order_seed\": 7, \"update\": \"sync\", \"rule\": \"hebb\", "
              "\"self_connections\": 0, \"temperature\": null}");
    // At 12 patterns the share has to have dropped below 1, whatever its decimals.
    EXPECT_EQ(lines[11].rfind("{\"patterns\": 12, \"stable\": 0.", 0), 0u) << lines[11];
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(asyncAlone.out, async.out) << "the same rows on one thread as on every core";
    const std::vector<std::string> asyncLines = linesOf(async.out);
    ASSERT_EQ(asyncLines.size(), 12u);
    for (std::size_t p = 0; p < lines.size(); ++p) {
        // Cuts the row before the recalls, which may depend on the update mode. What is left, the
        // number of patterns and the measured and predicted shares of fixed points, may not: a
        // state that no neuron wants to leave is fixed in any order.
        const std::string stable = lines[p].substr(0, lines[p].find(", \"recalled\""));
        EXPECT_EQ(asyncLines[p].rfind(stable, 0), 0u) << "the same patterns in both modes: " << asyncLines[p];
    }
}

TEST(CliCapacity, AnyNumberOfNeuronsGivesTheSameRowsOnAnyThreadsBesideItsTheory)
{
    TemporaryFolder folder;
    auto on = [&](const std::string& threads) {
        return runCli({"capacity", "--neurons", "120", "--patterns", "14", "--trials", "30", "--noise", "12", "--json",
                       "--threads", threads},
                      folder.path());
    };
    const CliRun run = on("1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // A failure here must end the test, since the twelfth row is taken by index below.
    ASSERT_EQ(lines.size(), 14u) << run.out;
    // The exact one-step error at N = 120, p = 12 is 0.0005 (the course's
    // table), so the predicted share of fixed points is near 0.9995^120.
    const std::string& twelve = lines[11];
    ASSERT_EQ(twelve.rfind("{\"patterns\": 12, \"stable\": ", 0), 0u) << twelve;
    const std::size_t theoryAt = twelve.find("\"theory_stable\": ");
    ASSERT_NE(theoryAt, std::string::npos) << twelve;
    // The key with its colon and space is 17 characters long, and stod stops at the comma after
    // the number. 0.9995^120 is about e^-0.06 = 0.942, within the 0.01 allowed.
    EXPECT_NEAR(std::stod(twelve.substr(theoryAt + 17)), 0.94, 0.01) << twelve;
    for (const std::string threads : {"2", "3", "8"})
        EXPECT_EQ(on(threads).out, run.out) << threads << " threads";
}

}  // namespace
}  // namespace hopfield::testing_support
