/*
 * Checks the training rules and the commands that use them against values computed here, apart
 * from the program. samplesOf and numbersAfter turn sample files and printed JSON back into
 * numbers, weightsOf shapes such numbers into a matrix, and referenceStorkey derives the expected
 * weights from the samples. Weights and energies are compared number by number, while the
 * temperature and capacity tests check limits that the rules imply, along with the wording of the
 * heading.
 */
#include "cli_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

constexpr int kCells = 64;
using Pattern = std::array<double, kCells>;
using Matrix = std::vector<std::vector<double>>;

// The eight samples of a file of 64 lines of eight cells, neuron n at
// column n mod 8 of row n div 8.
std::vector<Pattern> samplesOf(const std::string& content)
{
    // The arrays start as zeros, so a line or cell that the content lacks leaves 0 in its place.
    std::vector<Pattern> samples(8);
    std::istringstream lines(content);
    std::string line;
    for (int row = 0; row < kCells && std::getline(lines, line); ++row) {
        std::istringstream cells(line);
        std::string cell;
        // Row 42, column 3, for example, belongs to sample 42 / 8 = 5 and is neuron 2 * 8 + 3 =
        // 19. std::stod stops at the first character past the number, so a carriage return after
        // the last cell is ignored.
        for (int column = 0; column < 8 && std::getline(cells, cell, ','); ++column)
            samples[row / 8][(row % 8) * 8 + column] = std::stod(cell);
    }
    return samples;
}

// Every number of the text after `key`, in order.
std::vector<double> numbersAfter(const std::string& text, const std::string& key)
{
    // The key must occur in the text, as reading starts right behind it. Reading runs to the end
    // of the text, not to the end of the field, so callers cut the text first or take just the
    // front number.
    std::vector<double> numbers;
    const char* at = text.c_str() + text.find(key) + key.size();
    while (*at != '\0') {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        // strtod leaves end at the start when it finds no number. Stepping one character on then
        // skips brackets, commas and field names: "[[0, 2" passes two brackets, reads 0, passes
        // the comma and reads 2.
        if (end != at) {
            numbers.push_back(number);
            at = end;
        } else {
            ++at;
        }
    }
    return numbers;
}

// Reads the matrix row by row from the JSON of the weights command. Number 65, for example, lands
// in row 1, column 1.
Matrix weightsOf(const std::string& json)
{
    const std::vector<double> numbers = numbersAfter(json, "\"weights\": ");
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. The loop below is
    // therefore bounded by both the numbers found and the size of the matrix.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kCells * kCells));
    Matrix weights(kCells, std::vector<double>(kCells));
    for (std::size_t n = 0; n < numbers.size() && n < kCells * kCells; ++n)
        weights[n / kCells][n % kCells] = numbers[n];
    return weights;
}

// Storkey's rule as the course writes it, pattern by pattern, with
// h_ij = sum over k other than i and j of w_ik xi_k.
Matrix referenceStorkey(const std::vector<Pattern>& patterns)
{
    Matrix w(kCells, std::vector<double>(kCells, 0.0));
    for (const Pattern& xi : patterns) {
        // h is filled completely from the weights of the earlier patterns before w changes.
        // Updating w in the same pass would let later cells see weights that already contain this
        // pattern.
        Matrix h(kCells, std::vector<double>(kCells, 0.0));
        for (int i = 0; i < kCells; ++i) {
            // The full sum of row i is formed once, and the excluded terms are taken off for each
            // j, which saves a third loop inside the j loop.
            double whole = 0;
            for (int k = 0; k < kCells; ++k)
                whole += w[i][k] * xi[k];
            // When i equals j the two excluded terms are the same one, so it is subtracted once
            // only.
            for (int j = 0; j < kCells; ++j)
                h[i][j] = whole - w[i][i] * xi[i] - (i == j ? 0.0 : w[i][j] * xi[j]);
        }
        // For the first pattern w and h are zero, so each weight becomes xi_i xi_j / 64 and the
        // diagonal 1/64.
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j)
                w[i][j] += (xi[i] * xi[j] - xi[i] * h[j][i] - h[i][j] * xi[j]) / kCells;
    }
    return w;
}

TEST(CliRules, WeightsJsonGivesEachRuleAsAReferenceComputesIt)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    const std::vector<Pattern> samples = samplesOf(fixture("digits.txt"));

    const CliRun hebb = runCli({"weights", "--json"}, folder.path());
    ASSERT_EQ(hebb.exitCode, 0) << hebb.err;
    EXPECT_EQ(hebb.out.rfind("{\"rule\": \"hebb\", \"self_connections\": \"zero\", \"weights\": [[0, ", 0), 0u);
    // A decimal point anywhere in the output would mean that some weight was printed as a
    // fraction.
    EXPECT_EQ(hebb.out.find('.'), std::string::npos) << "the Hebbian weights are integers";
    EXPECT_EQ(hebb.out.substr(hebb.out.size() - 3), "]}\n");
    const Matrix hebbWeights = weightsOf(hebb.out);
    for (int i = 0; i < kCells; ++i) {
        for (int j = 0; j < kCells; ++j) {
            double sum = 0;
            for (const Pattern& xi : samples)
                sum += i == j ? 0 : xi[i] * xi[j];
            // Exact equality is right here: the sums of eight products of 1 and -1 are small
            // integers, which a double holds without rounding.
            ASSERT_EQ(hebbWeights[i][j], sum) << i << ", " << j;
        }
    }

    const CliRun storkey
        = runCli({"weights", "--rule", "storkey", "--self-connections", "keep", "--json"}, folder.path());
    ASSERT_EQ(storkey.exitCode, 0) << storkey.err;
    EXPECT_EQ(storkey.out.rfind("{\"rule\": \"storkey\", \"self_connections\": \"keep\", ", 0), 0u);
    const Matrix storkeyWeights = weightsOf(storkey.out);
    const Matrix reference = referenceStorkey(samples);
    // The tolerance leaves room for rounding, because the program may add the same terms in
    // another order.
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
            ASSERT_NEAR(storkeyWeights[i][j], reference[i][j], 1e-12) << i << ", " << j;
    EXPECT_GT(storkeyWeights[5][5], 0) << "the kept diagonal";

    // The grid shows the same weights to three significant digits.
    const CliRun grid = runCli({"weights", "--rule", "storkey", "--self-connections", "keep"}, folder.path());
    // The text up to the first comma is w(0, 0). Rounding to three significant digits moves a
    // value by at most half a unit of the third digit, a share of 0.005 in the worst case, 1.00,
    // hence the 5e-3.
    const std::string first = grid.out.substr(0, grid.out.find(','));
    EXPECT_NEAR(std::stod(first), reference[0][0], std::abs(reference[0][0]) * 5e-3) << first;
}

// E = -1/2 sum w(i, j) x(i) x(j) + theta sum x(i), from the weights and the
// state the program prints, the kept diagonal included.
TEST(CliRules, RecallPrintsTheEnergyOfTheRuleAndThreshold)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    // Both commands get the same training options, so the matrix read from weights is the one that
    // recall works with.
    const std::vector<std::string> training = {"--rule", "covariance", "--self-connections", "keep"};
    std::vector<std::string> weightsCommand = {"weights", "--json"};
    weightsCommand.insert(weightsCommand.end(), training.begin(), training.end());
    const Matrix weights = weightsOf(runCli(weightsCommand, folder.path()).out);

    // --show-start adds a line for the state before the first press, so two presses give three
    // lines.
    std::vector<std::string> recallCommand
        = {"recall",  "--json", "--show-start", "--presses", "2", "--from-sample", "3",
           "--noise", "9",      "--threshold",  "-2.5"};
    recallCommand.insert(recallCommand.end(), training.begin(), training.end());
    const CliRun run = runCli(recallCommand, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> presses = linesOf(run.out);
    ASSERT_EQ(presses.size(), 3u);
    for (const std::string& press : presses) {
        // The text is cut before the nearest-sample field, because numbersAfter would otherwise
        // add the numbers behind the state to the 64 cells.
        const std::vector<double> state = numbersAfter(press.substr(0, press.find("], \"nearest")), "\"state\": ");
        ASSERT_EQ(state.size(), static_cast<std::size_t>(kCells));
        double pairs = 0;
        double cells = 0;
        for (int i = 0; i < kCells; ++i) {
            cells += state[i];
            for (int j = 0; j < kCells; ++j)
                pairs += weights[i][j] * state[i] * state[j];
        }
        const double energy = numbersAfter(press, "\"energy\": ").front();
        // The double sum meets each pair twice, which the factor 0.5 undoes, and the term theta *
        // sum is -2.5 * cells. The loop does not skip i equal to j, so the kept diagonal counts as
        // well.
        EXPECT_NEAR(energy, -0.5 * pairs - 2.5 * cells, 1e-9) << press;
        EXPECT_NE(press.find("\"rule\": \"covariance\", \"self_connections\": \"keep\", \"temperature\": null, "
                             "\"threshold\": -2.5}"),
                  std::string::npos)
            << press;
    }
}

TEST(CliRules, TemperatureCurveMeltsTheMemoryAndRepeatsOnAnyThreads)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    // The projection rule makes every sample a fixed point, so that near 0 the
    // runs stay on it.
    const std::vector<std::string> curve
        = {"temperature", "--from-sample", "2",          "--temperatures", "0.05,0.5,50", "--runs",
           "20",          "--rule",        "projection", "--json"};
    const CliRun run = runCli(curve, folder.path());
    // The same command on one thread must print the same bytes, so the result may not depend on
    // how the runs are shared out.
    std::vector<std::string> alone = curve;
    alone.insert(alone.end(), {"--threads", "1"});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(runCli(alone, folder.path()).out, run.out);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("{\"temperature\": 0.05, \"overlap\": ", 0), 0u) << lines[0];
    std::vector<double> overlaps;
    for (const std::string& line : lines) {
        // The four numbers are the temperature, the mean overlap and the lower and upper ends of
        // its interval, so the mean must lie between the last two.
        const std::vector<double> numbers = numbersAfter(line, "{");
        ASSERT_EQ(numbers.size(), 4u) << line;
        EXPECT_LE(numbers[2], numbers[1]) << line;
        EXPECT_LE(numbers[1], numbers[3]) << line;
        overlaps.push_back(numbers[1]);
    }
    EXPECT_GT(overlaps[0], 0.99) << "frozen near T = 0";
    EXPECT_LT(std::abs(overlaps[2]), 0.1) << "melted far above T = 1";

    // No rule is given, so the heading must name the default, hebb. One temperature makes three
    // lines: heading, column titles and one row.
    const CliRun text = runCli({"temperature", "--from-sample", "2", "--temperatures", "0.5", "--runs", "5",
                                "--self-connections", "keep", "--seed", "9"},
                               folder.path());
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> rows = linesOf(text.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              "mean overlap with sample 2 and its 95 % Student interval over 5 runs of 20 stochastic "
              "sweeps, seed 9, rule hebb, self-connections keep");
    EXPECT_EQ(rows[1], "temperature  overlap  overlap 95 % interval");
}

// With 80 % of the cells +1 Hebb's rule keeps almost none of five patterns;
// the covariance rule with its threshold near -m (1 - m^2) N keeps them.
TEST(CliRules, CapacityOfBiasedPatternsNamesTheBiasAndTheThresholdCures)
{
    // A share of 0.8 gives the mean m = 0.8 - 0.2 = 0.6, so -m (1 - m^2) N is -0.6 * 0.64 * 64,
    // about -24.6. The -20 used below is near that.
    TemporaryFolder folder;
    const std::vector<std::string> biased
        = {"capacity", "--bias", "0.8", "--patterns", "5", "--trials", "20", "--noise", "0", "--json"};
    auto stableAtFive = [&](std::vector<std::string> more) {
        // The common arguments go in front, because the command name must come first.
        more.insert(more.begin(), biased.begin(), biased.end());
        const CliRun run = runCli(more, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        // There is one line for each number of patterns from 1 to 5, so index 4 holds the result
        // for five.
        return lines.size() == 5 ? numbersAfter(lines[4], "\"stable\": ").front() : -1.0;
    };
    EXPECT_LT(stableAtFive({}), 0.2);
    EXPECT_GT(stableAtFive({"--rule", "covariance", "--threshold", "-20"}), 0.8);

    // --noise is left out here, so the heading shows its default of 6 flipped cells.
    const CliRun text = runCli({"capacity", "--bias", "0.8", "--patterns", "1", "--trials", "2", "--rule", "covariance",
                                "--threshold", "-20", "--update", "stochastic", "--temperature", "0.1"},
                               folder.path());
    EXPECT_EQ(linesOf(text.out).front(),
              "fixed points and exact recalls in per cent, 2 trials of fresh patterns, 6 flipped cells, share of +1 "
              "cells 0.8, seed 1, stochastic update, covariance rule with threshold -20, self-connections 0, "
              "temperature 0.1");
}

}  // namespace
}  // namespace hopfield::testing_support
