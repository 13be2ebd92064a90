/*
 * Checks the capacity-scan command, which finds for each number of neurons how many patterns still
 * come back. One test reads the JSON rows, expects the capacity not to fall as the neurons grow,
 * and repeats the run on other thread counts. The other pins the text header and the theory
 * columns.
 */
#include "cli_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

TEST(CliCapacityScan, JsonGrowsWithTheNeuronsAndIsTheSameOnAnyThreads)
{
    TemporaryFolder folder;
    // Everything but the thread count is fixed, seed included, so the outputs can be compared byte
    // for byte.
    auto on = [&](const std::string& threads) {
        return runCli({"capacity-scan", "--neurons", "16,32,64,128", "--trials", "40", "--seed", "4", "--json",
                       "--threads", threads},
                      folder.path());
    };
    const CliRun run = on("1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    int before = 0;
    const char* neurons[] = {"16", "32", "64", "128"};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string head = std::string("{\"neurons\": ") + neurons[row] + ", \"capacity\": ";
        // The prefix has to be right before the parse below, which starts where it ends; stoi then
        // stops at the first character that is no digit.
        ASSERT_EQ(lines[row].rfind(head, 0), 0u) << lines[row];
        ASSERT_EQ(lines[row].back(), '}') << lines[row];
        const int capacity = std::stoi(lines[row].substr(head.size()));
        // Equal neighbours pass; only a drop fails.
        EXPECT_GE(capacity, before) << lines[row];
        before = capacity;
    }
    // After the loop this is the capacity of the last row.
    EXPECT_GT(before, 2) << "128 neurons hold more than a few patterns";
    for (const std::string threads : {"2", "3", "8"})
        EXPECT_EQ(on(threads).out, run.out) << threads << " threads";
}

TEST(CliCapacityScan, TextNamesWhatMadeItBesideTheTheory)
{
    TemporaryFolder folder;
    const CliRun run = runCli({"capacity-scan", "--neurons", "64", "--rule", "projection", "--trials", "10",
                               "--noise-share", "0.1", "--recall-share", "0.95"},
                              folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0],
              "capacity against neurons: the last p before fewer than 95 % of the patterns come back "
              "exactly from 10 % of their cells flipped, 10 trials of fresh patterns, seed 1, synchronous "
              "update, projection rule, self-connections 0, no temperature");
    EXPECT_EQ(lines[1], "neurons  capacity  N/(2 ln N)  N/sqrt(2 ln N)");
    // 64 / (2 ln 64) and 64 / sqrt(2 ln 64), from the textbook formulas.
    EXPECT_EQ(lines[2].substr(0, 7), "     64");
    // The first 17 characters are the neurons and the measured capacity, which is left unchecked.
    // With 2 ln 64 = 8.318 the rest is 64 / 8.318 = 7.69 and 64 / 2.884 = 22.19.
    EXPECT_EQ(lines[2].substr(17), "        7.69           22.19");
}

}  // namespace
}  // namespace hopfield::testing_support
