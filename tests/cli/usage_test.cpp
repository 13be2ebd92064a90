/*
 * Runs the command-line program with many argument lists and checks its exit status, standard
 * output and standard error. A table of bad command lines feeds one parameterized test, which
 * wants status 2 and a single line of error for each. The tests after it cover the end of the
 * options, help and version, attached values, and output that cannot be written. Each test makes
 * its own temporary folder and hands its path to runCli. Status 0 means success, 1 a failed write
 * and 2 a wrong command line.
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

// One command line the program must refuse. Let a case break a single rule, since the test cannot
// tell which rule caused the refusal.
struct UsageCase {
    // Labels the case. GoogleTest requires the test names that kCaseName supplies to be unique and
    // made of letters, digits and underscores, so keep each label in that form.
    const char* name;
    // One string per argument: a value after a space is an item of its own, while an attached one
    // shares its option's item, as in "--samples=ss.txt". An empty list gives no command.
    std::vector<std::string> arguments;
};

// Names the case in test listings instead of dumping its bytes.
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, PrintsOneLineAndExitsTwo)
{
    TemporaryFolder folder;
    // The files that the cases name are present, so a missing file cannot be the cause of a
    // refusal.
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    writeFile(folder.file("pattern.txt"), fixture("fixed_point.txt"));

    const CliRun run = runCli(GetParam().arguments, folder.path());

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 looks only at the start of the text, so this asks for a prefix.
    EXPECT_EQ(run.err.rfind("hopfield64-cli: ", 0), 0u) << run.err;
    // The first line break must also be the last character, so the message is exactly one line.
    // For empty text both sides would be npos, as 0 - 1 wraps around; the prefix check above rules
    // that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// Many cases lie one step outside a limit: 4294967296 is 2 to the power of 32, one more than 32
// bits hold, and 100001 presses are refused while RecallStopsAtTheFirstFailedWrite runs with
// 100000. Others are refused for the size of a combination, such as 1024 patterns, 1024 neurons
// and 1000 trials, whose product is 1048576000. "3x" and "0.2x" start with a number but must be
// read to the end. When a limit changes, move its case with it and keep the other arguments valid.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoCommand", {}}, UsageCase{"UnknownCommand", {"train"}},
        UsageCase{"UnknownOption", {"check", "--verbose"}}, UsageCase{"RecallOptionElsewhere", {"check", "--json"}},
        UsageCase{"SamplesWithoutValue", {"check", "--samples"}},
        UsageCase{"SamplesTwice", {"check", "--samples", "ss.txt", "--samples", "ss.txt"}},
        UsageCase{"ExtraOperand", {"check", "pattern.txt"}}, UsageCase{"NoOut", {"normalize"}},
        UsageCase{"NoPattern", {"recall", "--reset"}},
        UsageCase{"TwoPatterns", {"recall", "pattern.txt", "pattern.txt"}},
        UsageCase{"ZeroPresses", {"recall", "--presses", "0", "pattern.txt"}},
        UsageCase{"NegativePresses", {"recall", "--presses", "-1", "pattern.txt"}},
        UsageCase{"PressesNotANumber", {"recall", "--presses", "3x", "pattern.txt"}},
        UsageCase{"PressesTooLarge", {"recall", "--presses", "99999999999", "pattern.txt"}},
        UsageCase{"PressesBeyondTheBound", {"recall", "--presses", "100001", "pattern.txt"}},
        UsageCase{"ResetTwice", {"recall", "--reset", "--reset", "pattern.txt"}},
        UsageCase{"ZeroTrials", {"basins", "--trials", "0"}},
        UsageCase{"TrialsBeyondTheBound", {"basins", "--trials", "100001"}},
        UsageCase{"NegativeSeed", {"basins", "--seed", "-1"}},
        UsageCase{"SeedBeyondThirtyTwoBits", {"basins", "--seed", "4294967296"}},
        UsageCase{"NoThreads", {"basins", "--threads", "0"}},
        UsageCase{"ThreadsBeyondTheirBound", {"capacity", "--threads", "65"}},
        UsageCase{"ThreadsForRecall", {"recall", "--threads", "2", "pattern.txt"}},
        UsageCase{"TrialsForRecall", {"recall", "--trials", "5", "pattern.txt"}},
        UsageCase{"BasinsWithAnOperand", {"basins", "pattern.txt"}}, UsageCase{"HelpWithMore", {"--help", "check"}},
        UsageCase{"HelpWordWithMore", {"help", "check"}}, UsageCase{"EmptyAttachedValue", {"check", "--samples="}},
        UsageCase{"AttachedValueOfAFlag", {"recall", "--reset=yes", "pattern.txt"}},
        UsageCase{"SamplesTwiceInBothForms", {"check", "--samples=ss.txt", "--samples", "ss.txt"}},
        UsageCase{"StandardInputForBoth", {"recall", "--samples", "-", "-"}},
        UsageCase{"UnknownUpdateMode", {"recall", "--update", "random", "pattern.txt"}},
        UsageCase{"UpdateModeInCapitals", {"basins", "--update", "SYNC"}},
        UsageCase{"UpdateForCheck", {"check", "--update", "sync"}},
        UsageCase{"StochasticWithoutTemperature", {"recall", "--update", "stochastic", "pattern.txt"}},
        UsageCase{"TemperatureWithoutStochastic", {"basins", "--temperature", "0.5"}},
        UsageCase{"ThresholdWithoutCovariance", {"capacity", "--threshold", "-20"}},
        UsageCase{"UnknownRule", {"weights", "--rule", "oja"}}, UsageCase{"BiasOfOne", {"capacity", "--bias", "1"}},
        UsageCase{"TemperatureCurveWithoutSample", {"temperature", "--temperatures", "0.5"}},
        UsageCase{"TemperatureCurveOfOneRun",
                  {"temperature", "--from-sample", "1", "--temperatures", "0.5", "--runs", "1"}},
        UsageCase{"SampleZero", {"recall", "--from-sample", "0"}},
        UsageCase{"SampleNine", {"recall", "--from-sample", "9"}},
        UsageCase{"SampleAndPattern", {"recall", "--from-sample", "1", "pattern.txt"}},
        UsageCase{"NoiseWithoutSample", {"recall", "--noise", "3", "pattern.txt"}},
        UsageCase{"NoiseBeyondEveryCell", {"recall", "--from-sample", "1", "--noise", "65"}},
        UsageCase{"NegativeNoise", {"capacity", "--noise", "-1"}},
        UsageCase{"FieldsWithoutJson", {"recall", "--fields", "pattern.txt"}},
        UsageCase{"FieldsForBasins", {"basins", "--fields"}},
        UsageCase{"CensusForRecall", {"recall", "--census", "pattern.txt"}},
        UsageCase{"MaxKBeyondEveryCell", {"basins", "--max-k", "65"}},
        UsageCase{"MaxKForCapacity", {"capacity", "--max-k", "3"}},
        UsageCase{"BasinsBeyondTheRuns", {"basins", "--max-k", "64", "--trials", "30000"}},
        UsageCase{"ZeroPatterns", {"capacity", "--patterns", "0"}},
        UsageCase{"PatternsBeyondTheNeurons", {"capacity", "--patterns", "65"}},
        UsageCase{"CapacityBeyondTheRuns", {"capacity", "--patterns", "64", "--trials", "7000"}},
        UsageCase{"SamplesForCapacity", {"capacity", "--samples", "ss.txt"}},
        UsageCase{"CapacityWithAnOperand", {"capacity", "pattern.txt"}},
        UsageCase{"SeedForCheck", {"check", "--seed", "1"}},
        UsageCase{"OneStepWithoutPatterns", {"one-step-error", "--neurons", "64"}},
        UsageCase{"OneStepZeroPatterns", {"one-step-error", "--patterns", "12,0"}},
        UsageCase{"OneStepEmptyListItem", {"one-step-error", "--patterns", "12,,24"}},
        UsageCase{"OneStepTrailingComma", {"one-step-error", "--patterns", "12,"}},
        UsageCase{"OneStepPatternsBeyondTheBound", {"one-step-error", "--patterns", "2049"}},
        UsageCase{"OneStepTooFewNeurons", {"one-step-error", "--patterns", "4", "--neurons", "15"}},
        UsageCase{"OneStepTooManyNeurons", {"one-step-error", "--patterns", "4", "--neurons", "1025"}},
        UsageCase{"OneStepOneTrial", {"one-step-error", "--patterns", "4", "--trials", "1"}},
        UsageCase{"OneStepUnknownSelfConnections", {"one-step-error", "--patterns", "4", "--self-connections", "half"}},
        UsageCase{"OneStepBeyondTheTerms",
                  {"one-step-error", "--patterns", "1024", "--neurons", "1024", "--trials", "1000"}},
        UsageCase{"OneStepNoiseSeed", {"one-step-error", "--patterns", "4", "--noise-seed", "1"}},
        UsageCase{"SamplesForOneStep", {"one-step-error", "--patterns", "4", "--samples", "ss.txt"}},
        UsageCase{"ScanWithoutNeurons", {"capacity-scan", "--rule", "hebb"}},
        UsageCase{"ScanTooFewNeurons", {"capacity-scan", "--neurons", "64,8"}},
        UsageCase{"ScanUnknownRule", {"capacity-scan", "--neurons", "64", "--rule", "oja"}},
        UsageCase{"ScanNoiseShareAboveOne", {"capacity-scan", "--neurons", "64", "--noise-share", "1.5"}},
        UsageCase{"ScanNoiseShareNotANumber", {"capacity-scan", "--neurons", "64", "--noise-share", "0.2x"}},
        UsageCase{"ScanNoRecallShare", {"capacity-scan", "--neurons", "64", "--recall-share", "0"}},
        UsageCase{"ScanZeroTrials", {"capacity-scan", "--neurons", "64", "--trials", "0"}},
        UsageCase{"ScanWithAnOperand", {"capacity-scan", "--neurons", "64", "pattern.txt"}},
        UsageCase{"RuleForOneStep", {"one-step-error", "--patterns", "4", "--rule", "hebb"}},
        UsageCase{"CapacityTooFewNeurons", {"capacity", "--neurons", "8"}},
        UsageCase{"CapacityPatternsBeyondItsNeurons", {"capacity", "--neurons", "100", "--patterns", "101"}},
        UsageCase{"CapacityNoiseBeyondItsNeurons", {"capacity", "--neurons", "32", "--noise", "33"}},
        // 25 trials of up to 1024 patterns stay under the cap on runs.
        UsageCase{"CapacityBeyondTheWeightTerms",
                  {"capacity", "--neurons", "1024", "--patterns", "1024", "--trials", "25"}}),
    kCaseName);

// After "--" every argument is an operand, even one that looks like an option. In the first run
// "--json", "--presses" and "1" thus count as three patterns, which is refused; in the second the
// file named "--json" is the single pattern.
TEST(CliUsage, DoubleDashEndsTheOptions)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    writeFile(folder.file("--json"), fixture("fixed_point.txt"));

    const CliRun run = runCli({"recall", "--", "--json", "--presses", "1"}, folder.path());
    const CliRun after = runCli({"recall", "--", "--json"}, folder.path());

    EXPECT_EQ(run.exitCode, 2);
    // Status 0 needs the file to be read: with "--json" taken as an option, recall would be left
    // without a pattern, which the table above refuses.
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.out.rfind("press 1: advance\n", 0), 0u) << after.out;
}

TEST(CliUsage, HelpAndVersionGoToStandardOutput)
{
    TemporaryFolder folder;
    const CliRun help = runCli({"--help"}, folder.path());
    const CliRun version = runCli({"--version"}, folder.path());

    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("NAME\n", 0), 0u);
    EXPECT_NE(help.out.find("EXIT STATUS"), std::string::npos);
    EXPECT_EQ(version.exitCode, 0);
    // HOPFIELD_VERSION must be a string literal, as it is joined with its neighbours into one
    // text.
    EXPECT_EQ(version.out, "hopfield64-cli " HOPFIELD_VERSION "\n");
    EXPECT_EQ(help.err + version.err, "");
}

// Takes the text of "--help" as the measure for the other two forms, so a new wording needs no
// change here.
TEST(CliUsage, ShortAndWordFormsOfHelp)
{
    TemporaryFolder folder;
    const CliRun help = runCli({"--help"}, folder.path());
    for (const char* form : {"-h", "help"}) {
        const CliRun run = runCli({form}, folder.path());
        EXPECT_EQ(run.exitCode, 0) << form;
        EXPECT_EQ(run.out, help.out) << form;
    }
}

// Runs one command in both spellings and compares the outputs whole. The samples exist only as
// digits.txt, the name that the option gives.
TEST(CliUsage, ValuesAfterAnEqualsSignAsAfterASpace)
{
    TemporaryFolder folder;
    writeFile(folder.file("digits.txt"), fixture("digits.txt"));
    writeFile(folder.file("pattern.txt"), fixture("fixed_point.txt"));

    const CliRun spaced = runCli({"recall", "--samples", "digits.txt", "--presses", "1", "pattern.txt"}, folder.path());
    const CliRun attached = runCli({"recall", "--samples=digits.txt", "--presses=1", "pattern.txt"}, folder.path());

    EXPECT_EQ(spaced.exitCode, 0) << spaced.err;
    EXPECT_EQ(attached.exitCode, 0) << attached.err;
    EXPECT_EQ(attached.out, spaced.out);
    // Equal outputs could still be equally wrong, so one of them is checked for the expected
    // start.
    EXPECT_EQ(spaced.out.rfind("press 1: advance\n", 0), 0u) << spaced.out;
}

TEST(CliUsage, OutputThatCannotBeWrittenIsAFailure)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));

    // /dev/full is a Linux device on which every write fails as on a full disk. Buffered output
    // may meet that failure only when it is flushed, so success must not be reported before then.
    const CliRun run = runCli({"weights"}, folder.path(), "/dev/full");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Stream write error.\n");
}

TEST(CliUsage, RecallStopsAtTheFirstFailedWrite)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    writeFile(folder.file("pattern.txt"), fixture("fixed_point.txt"));

    // 100000 presses is the most the option allows, as the table above refuses 100001.
    const CliRun run = runCli({"recall", "--presses", "100000", "pattern.txt"}, folder.path(), "/dev/full");

    EXPECT_EQ(run.exitCode, 1);
    // The whole text is compared, so the message may appear once but not again for later presses.
    EXPECT_EQ(run.err, "Stream write error.\n");
}

}  // namespace
}  // namespace hopfield::testing_support
