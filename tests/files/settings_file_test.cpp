/*
 * Checks the settings text and the settings file in turn. The text tests parse a small string, ask
 * a getter for one value and expect either that value or its absence, or a default for the
 * network's values; setters are checked by the exact text they lead to. Tables of named cases feed
 * the parameterized tests, so a new rule is mostly a new row. The file tests work inside a
 * TemporaryFolder, and the hostile cases compare snapshots of it, so that a refusal also has to
 * leave the folder as it was.
 */
#include "files/file_error.h"
#include "files/program_settings.h"
#include "files/settings_file.h"
#include "support/case_names.h"
#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hopfield {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

TEST(SettingsFile, ReadsWhatQtsSettingsWroteAndWritesItBackAsItWas)
{
    // The groups and keys stand in alphabetical order with one blank line between groups, as in
    // the other expected texts below. The last check compares byte for byte, so a text in another
    // order could not come back the same.
    const std::string written = "[General]\nlanguage=en\n\n[windows]\ncapacityWindow=@Rect(-20 30 640 480)\n"
                                "traceWindow=@Rect(10 20 300 200)\n";
    // The comment, with its CRLF ending, and the line without an equals sign must be skipped
    // without spoiling their neighbours, and neither may turn up in the formatted text.
    const SettingsValues values = parseSettings("; a comment\r\n" + written + "a line of no kind\n");
    EXPECT_EQ(savedLanguage(values), "en");
    EXPECT_EQ(savedWindowFrame(values, "traceWindow"), (WindowFrame{10, 20, 300, 200}));
    EXPECT_EQ(savedWindowFrame(values, "capacityWindow"), (WindowFrame{-20, 30, 640, 480}));
    // A window with no entry gives no frame at all, not a default one.
    EXPECT_EQ(savedWindowFrame(values, "memoryTestWindow"), std::nullopt);
    EXPECT_EQ(formatSettings(values), written);
}

struct ValueCase {
    const char* name;
    // Whole lines for the language and the presentation size, but just the text after "w=" for a
    // frame.
    const char* line;
    // Says whether a value comes back, not which one, so a row that is wrongly read as another
    // valid value would still pass.
    bool valid;
};
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

class LanguageValue : public testing::TestWithParam<ValueCase> {};

TEST_P(LanguageValue, IsOneOfTheTwoOrNone)
{
    // The group header goes in front of the case's text, so a case can leave the group by opening
    // its own, as OtherGroup does.
    const auto value = savedLanguage(parseSettings(std::string("[General]\n") + GetParam().line));
    EXPECT_EQ(value.has_value(), GetParam().valid) << value.value_or("none");
}

// Blanks around the key and the value are dropped, but what remains must match exactly. A
// semicolon inside a line starts no comment: if it did, "en;rm -rf /" would be cut to "en" and
// accepted.
INSTANTIATE_TEST_SUITE_P(
    All, LanguageValue,
    testing::Values(ValueCase{"Russian", "language=ru", true}, ValueCase{"EnglishWithBlanks", "language = en ", true},
                    ValueCase{"CommandAfterAComment", "language=en;rm -rf /", false},
                    ValueCase{"Quoted", "language=\"en\"", false}, ValueCase{"CapitalLetters", "language=EN", false},
                    ValueCase{"RegionToo", "language=en_GB", false}, ValueCase{"Empty", "language=", false},
                    ValueCase{"OtherGroup", "[Other]\nlanguage=en", false}),
    kCaseName);

class FrameValue : public testing::TestWithParam<ValueCase> {};

TEST_P(FrameValue, IsFourNumbersInTheirRangesOrNone)
{
    // The key "w" stands for a window name, which shows that the getter works for whatever name it
    // is handed.
    const auto frame = savedWindowFrame(parseSettings(std::string("[windows]\nw=") + GetParam().line), "w");
    EXPECT_EQ(frame.has_value(), GetParam().valid);
}

// The rows sit on both sides of each limit: a corner coordinate of 1000000 passes and 1000001 does
// not, a side of 100000 passes and 100001 does not, and a side must be at least 1. A number that
// does not fit an int must be refused, not wrapped into range. ClosedEarly has four numbers but
// the wrong separators, so counting numbers is not enough.
INSTANTIATE_TEST_SUITE_P(
    All, FrameValue,
    testing::Values(
        ValueCase{"Plain", "@Rect(0 0 1 1)", true}, ValueCase{"FarCorner", "@Rect(-1000000 1000000 5 5)", true},
        ValueCase{"LargestSides", "@Rect(0 0 100000 100000)", true}, ValueCase{"ZeroWidth", "@Rect(0 0 0 10)", false},
        ValueCase{"NegativeHeight", "@Rect(0 0 10 -10)", false},
        ValueCase{"CornerTooFar", "@Rect(1000001 0 10 10)", false},
        ValueCase{"SideTooLong", "@Rect(0 0 100001 10)", false},
        ValueCase{"BeyondInt", "@Rect(0 0 99999999999 10)", false}, ValueCase{"ThreeNumbers", "@Rect(0 0 10)", false},
        ValueCase{"FiveNumbers", "@Rect(0 0 10 10 10)", false}, ValueCase{"ClosedEarly", "@Rect(1)2)3)4)", false},
        ValueCase{"TrailingText", "@Rect(0 0 10 10)x", false}, ValueCase{"TwoBlanks", "@Rect(0  0 10 10)", false},
        ValueCase{"NoBrackets", "0 0 10 10", false}, ValueCase{"Size", "@Size(10 10)", false}),
    kCaseName);

class PresentationSizeValue : public testing::TestWithParam<ValueCase> {};

TEST_P(PresentationSizeValue, IsOneOfTheStepsOrNone)
{
    const auto value = savedPresentationSize(parseSettings(std::string("[General]\n") + GetParam().line));
    EXPECT_EQ(value.has_value(), GetParam().valid) << value.value_or(0);
}

// Being between 100 and 300 is not enough: 130 is refused because it is no step, and it is not
// rounded to 125 either.
INSTANTIATE_TEST_SUITE_P(All, PresentationSizeValue,
                         testing::Values(ValueCase{"Smallest", "presentationSize=100", true},
                                         ValueCase{"Largest", "presentationSize=300", true},
                                         ValueCase{"Step", "presentationSize=175", true},
                                         ValueCase{"BetweenSteps", "presentationSize=130", false},
                                         ValueCase{"BelowTheSmallest", "presentationSize=50", false},
                                         ValueCase{"AboveTheLargest", "presentationSize=400", false},
                                         ValueCase{"Negative", "presentationSize=-100", false},
                                         ValueCase{"PerCentSign", "presentationSize=150%", false},
                                         ValueCase{"Fraction", "presentationSize=1.5", false},
                                         ValueCase{"BeyondInt", "presentationSize=99999999999", false},
                                         ValueCase{"Empty", "presentationSize=", false}),
                         kCaseName);

TEST(SettingsFile, APresentationSizeIsWrittenAsItIsRead)
{
    SettingsValues values;
    setSavedPresentationSize(values, 250);
    // Nothing but the value that was set is written, so unset values leave no lines or empty
    // groups behind.
    EXPECT_EQ(formatSettings(values), "[General]\npresentationSize=250\n");
    EXPECT_EQ(savedPresentationSize(values), 250);
}

// From any size, a step up and a step down go to the neighbouring entries
// of the list the menu offers, and stop at its ends.
TEST(SettingsFile, PresentationSizesStepThroughTheListAndStopAtItsEnds)
{
    // The list is spelled out again here, so a change to the sizes the program offers has to be
    // made here as well.
    const std::vector<int> steps{100, 125, 150, 175, 200, 250, 300};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // At the last entry, index 6, min(7, 6) stays at 6, so the size after 300 is 300.
        EXPECT_EQ(largerPresentationSize(steps[index]), steps[std::min(index + 1, steps.size() - 1)]);
        // The index is unsigned, so 0 - 1 would wrap to a huge number; the first entry therefore
        // needs its own branch.
        EXPECT_EQ(smallerPresentationSize(steps[index]), steps[index == 0 ? 0 : index - 1]);
    }
    // 210 is not in the list. The step up goes to the next larger entry and the step down to the
    // next smaller one, without rounding to the nearest first.
    EXPECT_EQ(largerPresentationSize(210), 250);
    EXPECT_EQ(smallerPresentationSize(210), 200);
}

TEST(SettingsFile, ADifferentWindowHasItsOwnPlace)
{
    SettingsValues values;
    setSavedWindowFrame(values, "memoryTestWindow", {1, 2, 300, 400});
    setSavedWindowFrame(values, "capacityWindow", {5, 6, 700, 800});
    EXPECT_EQ(savedWindowFrame(values, "memoryTestWindow"), (WindowFrame{1, 2, 300, 400}));
    EXPECT_EQ(savedWindowFrame(values, "capacityWindow"), (WindowFrame{5, 6, 700, 800}));
    // An empty name must not match one of the stored windows.
    EXPECT_EQ(savedWindowFrame(values, ""), std::nullopt);
}

// What a start makes of the network's values in the file: each value in
// its form and range is taken, anything else leaves that value's default.
struct NetworkCase {
    const char* name;
    // Placed below a "[network]" header by the test. An empty pair of braces in the two expected
    // values after it means the defaults.
    const char* lines;
    Training training;
    Dynamics dynamics;
};

// What the rows with "update=async" expect when their temperature is missing or refused: the order
// is kept and the other two values are the defaults.
constexpr Dynamics kAsynchronous{UpdateMode::Asynchronous, kDefaultTemperature, 0};

class NetworkValues : public testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkValues, AreEachTakenInTheirFormAndRangeOrLeaveTheirDefault)
{
    // Both getters are checked in every row, so a bad training value must not disturb the
    // dynamics, nor the other way round.
    const SettingsValues values = parseSettings(std::string("[network]\n") + GetParam().lines);
    EXPECT_EQ(savedTraining(values), GetParam().training);
    EXPECT_EQ(savedDynamics(values), GetParam().dynamics);
}

// A refused value normally costs just itself: with an unknown update, "temperature=2" still
// counts. The stochastic order is the exception, because without a valid temperature it falls back
// to the synchronous one, while the asynchronous order survives "temperature=-1". Temperatures run
// from 0.001 to 1000 with both ends included, and exponents such as 1e3 are read. Thresholds may
// reach 10000 in size, so -10000 passes and 10000.01 does not.
INSTANTIATE_TEST_SUITE_P(
    All, NetworkValues,
    testing::Values(
        // A first start is the Hebbian rule, a zero diagonal and the synchronous order.
        NetworkCase{"None", "", {}, {}},
        NetworkCase{"Every",
                    "rule=covariance\nselfConnections=keep\nupdate=stochastic\ntemperature=0.25\nthreshold=-20",
                    {LearningRule::Covariance, SelfConnections::Keep},
                    {UpdateMode::Stochastic, 0.25, -20}},
        NetworkCase{
            "Projection", "rule=projection\nupdate=sequential", {LearningRule::Projection}, {UpdateMode::Sequential}},
        NetworkCase{"UnknownRule", "rule=oja\nselfConnections=keep", {LearningRule::Hebb, SelfConnections::Keep}, {}},
        NetworkCase{"CapitalRule", "rule=Storkey", {}, {}},
        NetworkCase{"EmptyRule", "rule=\nupdate=async", {}, kAsynchronous},
        NetworkCase{"RuleAndCommand", "rule=storkey;rm -rf /\nselfConnections=keep;", {}, {}},
        NetworkCase{"UnknownSelfConnections",
                    "rule=storkey\nselfConnections=1\nupdate=async",
                    {LearningRule::Storkey},
                    kAsynchronous},
        NetworkCase{"UnknownUpdate", "update=random\ntemperature=2", {}, {UpdateMode::Synchronous, 2, 0}},
        NetworkCase{"LongUpdateName", "update=synchronous", {}, {}},
        // A stochastic order runs only at a temperature the user chose.
        NetworkCase{"StochasticWithoutTemperature", "update=stochastic", {}, {}},
        NetworkCase{"StochasticAtNaN", "update=stochastic\ntemperature=nan", {}, {}},
        NetworkCase{"StochasticAtInfinity", "update=stochastic\ntemperature=inf", {}, {}},
        NetworkCase{"StochasticAtZero", "update=stochastic\ntemperature=0", {}, {}},
        NetworkCase{"StochasticBelowTheLeast", "update=stochastic\ntemperature=0.0009", {}, {}},
        NetworkCase{"StochasticAboveTheMost", "update=stochastic\ntemperature=1000.5", {}, {}},
        NetworkCase{"StochasticAtAWord", "update=stochastic\ntemperature=warm", {}, {}},
        NetworkCase{"StochasticWithAUnit", "update=stochastic\ntemperature=0.5K", {}, {}},
        NetworkCase{
            "StochasticAtTheLeast", "update=stochastic\ntemperature=0.001", {}, {UpdateMode::Stochastic, 0.001, 0}},
        NetworkCase{"StochasticAtTheMost", "update=stochastic\ntemperature=1e3", {}, {UpdateMode::Stochastic, 1000, 0}},
        NetworkCase{"AsynchronousKeepsItsOrderAtNoTemperature", "update=async\ntemperature=-1", {}, kAsynchronous},
        NetworkCase{
            "ThresholdAtTheMost", "threshold=-10000", {}, {UpdateMode::Synchronous, kDefaultTemperature, -10000}},
        NetworkCase{"ThresholdBeyond", "threshold=10000.01", {}, {}},
        NetworkCase{"ThresholdNaN", "threshold=nan", {}, {}},
        NetworkCase{"ThresholdBeyondDouble", "threshold=1e400", {}, {}},
        NetworkCase{"ThresholdWithAPlus", "threshold=+5", {}, {}}, NetworkCase{"ThresholdEmpty", "threshold=", {}, {}},
        NetworkCase{"OtherGroup", "[General]\nrule=storkey\nupdate=async", {}, {}}),
    kCaseName);

// What a start reads back is what the last run wrote, to the last bit of
// temperatures and thresholds that no decimal holds exactly.
TEST(SettingsFile, TheNetworkIsWrittenAsItIsRead)
{
    SettingsValues values;
    const Training training{LearningRule::Projection, SelfConnections::Keep};
    // In doubles 0.1 + 0.2 is not 0.3 but the next value up, and a third has no finite binary
    // form, so a writer that rounds to a few digits would be caught.
    const Dynamics dynamics{UpdateMode::Stochastic, 0.1 + 0.2, -1.0 / 3};
    setSavedNetwork(values, training, dynamics);
    // These are the shortest decimals that read back as the same doubles: 17 digits for the
    // temperature but 16 for the threshold. Printing with a fixed 17 digits would fail here.
    EXPECT_EQ(formatSettings(values),
              "[network]\nrule=projection\nselfConnections=keep\ntemperature=0.30000000000000004\n"
              "threshold=-0.3333333333333333\nupdate=stochastic\n");
    // The values go through the text and back; asking the original values would leave the parser
    // untested.
    const SettingsValues read = parseSettings(formatSettings(values));
    EXPECT_EQ(savedTraining(read), training);
    EXPECT_EQ(savedDynamics(read), dynamics);
}

struct HostileSettings {
    // Names the test case, and the test also compares it to pick out TooLarge, so renaming that
    // entry means changing the test.
    const char* name;
    // Makes what stands at the settings file's name; false where it cannot.
    std::function<bool(const TemporaryFolder& folder, const std::string& file)> make;
};

const HostileSettings kHostileSettings[] = {
    // A read that opened it for reading without O_NONBLOCK would wait here for a writer.
    {"Fifo", [](const auto&, const std::string& file) { return makeFifo(file); }},
    {"Socket", [](const auto&, const std::string& file) { return makeSocket(file); }},
    {"LinkToDevice",
     [](const auto&, const std::string& file) {
         // Reading this device never reaches an end, so a reader that followed the link and read
         // to the end would not return.
         fs::create_symlink("/dev/zero", file);
         return true;
     }},
    {"LinkToRegularFile",
     [](const TemporaryFolder& folder, const std::string& file) {
         // The target is a valid settings file, so finding no values shows that the link itself
         // was refused and not its content.
         writeFile(folder.file("elsewhere.conf"), "[General]\nlanguage=en\n");
         // A relative target is resolved from the folder the link is in, so this points at the
         // file just written.
         fs::create_symlink("elsewhere.conf", file);
         return true;
     }},
    {"LoopingLink",
     [](const auto&, const std::string& file) {
         // The link names itself, so resolving it can never arrive at a file.
         fs::create_symlink(file, file);
         return true;
     }},
    {"Folder", [](const auto&, const std::string& file) { return fs::create_directory(file); }},
    {"TooLarge",
     [](const auto&, const std::string& file) {
         // The file starts with a valid language and goes on as one long comment line. Empty
         // values therefore mean that the file is refused as a whole, not read up to a limit.
         writeFile(file, "[General]\nlanguage=en\n" + std::string(100'000, ';'));
         return true;
     }},
};

class HostileSettingsFile : public testing::TestWithParam<HostileSettings> {};

TEST_P(HostileSettingsFile, IsNeitherReadNorWrittenAndSaysSo)
{
    TemporaryFolder folder;
    const std::string file = folder.file("hopfield64.conf");
    // Some systems or file systems may not allow a fifo or socket here; that skips the case and
    // does not fail it.
    if (!GetParam().make(folder, file))
        GTEST_SKIP() << "cannot make it here";
    // Taken after the hostile entry is made, so that the comparison at the end covers just the
    // read and the attempted write.
    const auto before = snapshot(folder.path());

    const SettingsRead read = readSettingsFile(file);
    EXPECT_TRUE(read.values.empty());
    EXPECT_TRUE(read.warning.starts_with("not read: ")) << read.warning;
    // A file too large is still a regular file, which the program leaves alone by not writing.
    if (GetParam().name != std::string("TooLarge")) {
        // The write must fail with an exception, not replace the entry with a regular file.
        EXPECT_THROW(writeSettingsFile(file, {{"General/language", "ru"}}), FileError);
    }
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(All, HostileSettingsFile, testing::ValuesIn(kHostileSettings), kCaseName);

TEST(SettingsFile, AMissingFileIsNoValuesAndItsFolderIsMadeWhenWritten)
{
    TemporaryFolder folder;
    const std::string file = folder.file("config/hopfield64/hopfield64.conf");
    // A missing file is the normal state before the first write, so unlike the hostile cases it
    // gives no warning.
    const SettingsRead missing = readSettingsFile(file);
    EXPECT_TRUE(missing.values.empty());
    EXPECT_EQ(missing.warning, "");

    // Keys have the form "group/key"; the part before the slash becomes the header in the file.
    // Neither of the two parent folders exists yet, so the write has to make both.
    writeSettingsFile(file, {{"General/language", "ru"}, {"windows/traceWindow", "@Rect(1 2 3 4)"}});
    const SettingsRead read = readSettingsFile(file);
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(readFile(file), "[General]\nlanguage=ru\n\n[windows]\ntraceWindow=@Rect(1 2 3 4)\n");
}

}  // namespace
}  // namespace hopfield
