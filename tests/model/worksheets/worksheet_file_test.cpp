/*
 * Checks how worksheets are read: text files with a title, steps that pair a text with actions,
 * and a closing question. The parsing tests hand a string to parseWorksheet along with the name
 * its errors should carry, while the last two tests go through readWorksheetFile with real paths.
 * Accepted sheets are compared action by action, and since an action is a variant, a wrong kind
 * makes std::get throw and fails the test. Refused sheets are rows of one Refusal table run
 * through one shared body. The line numbers in that table rest on the layouts that sheetWith and
 * manySteps build, so changing either helper moves them.
 */
#include "model/worksheets/worksheet_file.h"

#include "support/case_names.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace hopfield {
namespace {

using Problem = WorksheetError::Problem;
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

std::string sheetWith(std::string_view actions)
{
    return "title: T\nstep: S\ndo: " + std::string(actions) + "\nquestion: Q\n";
}

TEST(WorksheetFile, ReadsTheTitleEachStepWithItsActionsAndTheQuestion)
{
    // The input is untidy on purpose: a comment and a blank line before the title, spaces around
    // the title and a carriage return after it, uneven spaces about the semicolons, a comment
    // between steps, no space after the second "do:" and no newline at the end. None of this may
    // show in the values checked below.
    const Worksheet sheet = parseWorksheet("# A comment\n\n  title:  Recall and energy \r\n"
                                           "step: Take sample 1: noise 8, seed 1.\n"
                                           "do: clear; take 1 ; noise 8 1\n"
                                           "# between\n"
                                           "step: Open the trace.\n"
                                           "do:open trace\n"
                                           "question: Did the energy ever rise?",
                                           "a.worksheet");
    EXPECT_EQ(sheet.title, "Recall and energy");
    ASSERT_EQ(sheet.steps.size(), 2U);
    // The step's text holds a colon of its own, so only the first colon of a line may part the key
    // from the text.
    EXPECT_EQ(sheet.steps[0].text, "Take sample 1: noise 8, seed 1.");
    ASSERT_EQ(sheet.steps[0].actions.size(), 3U);
    EXPECT_TRUE(std::holds_alternative<ClearRun>(sheet.steps[0].actions[0]));
    EXPECT_EQ(std::get<TakeSample>(sheet.steps[0].actions[1]).sample, 1);
    EXPECT_EQ(std::get<AddNoise>(sheet.steps[0].actions[2]).flips, 8);
    EXPECT_EQ(std::get<AddNoise>(sheet.steps[0].actions[2]).seed, 1U);
    EXPECT_EQ(std::get<OpenWindow>(sheet.steps[1].actions[0]).window, WorksheetWindow::Trace);
    EXPECT_EQ(sheet.question, "Did the energy ever rise?");
}

// Every action with its values at their ends.
TEST(WorksheetFile, ReadsEveryActionAtTheEndsOfItsRanges)
{
    // Several values here sit right at a limit whose far side the refusal table tests: take 8
    // against take 9, noise 64 against 65, and seed 4294967295, the largest 32-bit number, against
    // 4294967296. Moving a limit in the parser therefore means changing both places.
    const Worksheet sheet = parseWorksheet("title: T\n"
                                           "step: a\ndo: train; take 8; noise 64 4294967295; noise 0 0\n"
                                           "step: b\ndo: update sync; update async; update sequential\n"
                                           "step: c\ndo: update stochastic 0.05; update stochastic 100; order-seed 7\n"
                                           "step: d\ndo: rule storkey; self-connections keep; threshold -1000\n"
                                           "step: e\ndo: set digits; random-set 0.25 3; random-set 1 0\n"
                                           "step: f\ndo: open weights; open memory-test; open capacity\n"
                                           "question: Q\n",
                                           "all");
    ASSERT_EQ(sheet.steps.size(), 6U);
    const auto& a = sheet.steps[0].actions;
    EXPECT_TRUE(std::holds_alternative<TrainNetwork>(a[0]));
    EXPECT_EQ(std::get<TakeSample>(a[1]).sample, 8);
    EXPECT_EQ(std::get<AddNoise>(a[2]).flips, 64);
    EXPECT_EQ(std::get<AddNoise>(a[2]).seed, 4294967295U);
    EXPECT_EQ(std::get<AddNoise>(a[3]).flips, 0);
    const auto& b = sheet.steps[1].actions;
    EXPECT_EQ(std::get<SetUpdate>(b[0]).mode, UpdateMode::Synchronous);
    EXPECT_EQ(std::get<SetUpdate>(b[1]).mode, UpdateMode::Asynchronous);
    EXPECT_EQ(std::get<SetUpdate>(b[2]).mode, UpdateMode::Sequential);
    const auto& c = sheet.steps[2].actions;
    // Stochastic is the one order written with a number after it; the table below refuses it
    // without one.
    EXPECT_EQ(std::get<SetUpdate>(c[0]).mode, UpdateMode::Stochastic);
    EXPECT_DOUBLE_EQ(std::get<SetUpdate>(c[0]).temperature, 0.05);
    EXPECT_DOUBLE_EQ(std::get<SetUpdate>(c[1]).temperature, 100);
    EXPECT_EQ(std::get<SetUpdateSeed>(c[2]).seed, 7U);
    const auto& d = sheet.steps[3].actions;
    EXPECT_EQ(std::get<SetRule>(d[0]).rule, LearningRule::Storkey);
    EXPECT_EQ(std::get<SetSelfConnections>(d[1]).selfConnections, SelfConnections::Keep);
    EXPECT_DOUBLE_EQ(std::get<SetThreshold>(d[2]).threshold, -1000);
    const auto& e = sheet.steps[4].actions;
    EXPECT_EQ(std::get<UseBuiltinSet>(e[0]).name, "digits");
    EXPECT_DOUBLE_EQ(std::get<UseRandomSet>(e[1]).share, 0.25);
    EXPECT_EQ(std::get<UseRandomSet>(e[1]).seed, 3U);
    EXPECT_DOUBLE_EQ(std::get<UseRandomSet>(e[2]).share, 1);
    const auto& f = sheet.steps[5].actions;
    EXPECT_EQ(std::get<OpenWindow>(f[0]).window, WorksheetWindow::Weights);
    EXPECT_EQ(std::get<OpenWindow>(f[1]).window, WorksheetWindow::MemoryTest);
    EXPECT_EQ(std::get<OpenWindow>(f[2]).window, WorksheetWindow::Capacity);
}

// One refused sheet and the whole error expected for it. The name becomes the test's name through
// kCaseName, so it must be unique in the table and made of characters GoogleTest accepts.
struct Refusal {
    const char* name;
    // A std::string rather than a C string, because the ANulByte row carries a zero byte in its
    // middle, which would end a C string early.
    std::string content;
    Problem problem;
    // Empty when the refusal belongs to the sheet as a whole, as with a missing question, which
    // has no line to point at.
    std::optional<int> line;
    std::string quoted;
};

class RefusedWorksheet : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedWorksheet, NamesTheFileTheLineAndWhy)
{
    const Refusal& refusal = GetParam();
    try {
        parseWorksheet(refusal.content, "lesson.worksheet");
        // Reached only if the parser did not throw; the failure is recorded here because an
        // accepted sheet would otherwise pass without a single check.
        FAIL() << "accepted";
    } catch (const WorksheetError& error) {
        EXPECT_EQ(error.problem(), refusal.problem);
        EXPECT_EQ(error.file(), "lesson.worksheet");
        // Compares two optionals, so a row with nullopt also fails if the parser names some line.
        EXPECT_EQ(error.line(), refusal.line);
        EXPECT_EQ(error.quoted(), refusal.quoted);
        // The message goes on after the file's name with wording the test leaves free; only its
        // start is fixed.
        EXPECT_TRUE(std::string(error.what()).starts_with("lesson.worksheet")) << error.what();
    }
}

std::string manySteps(int steps)
{
    std::string content = "title: T\n";
    for (int step = 0; step < steps; ++step)
        content += "step: S\ndo: clear\n";
    return content + "question: Q\n";
}

// What is quoted depends on the problem. BadValue quotes the whole action, UnknownAction only its
// word ("jump" from "jump 3"), and Misplaced, EmptyText and Missing the key with its colon. A
// control character comes back escaped, so the byte 0x1b is expected as the four characters \x1b.
// An empty sheet reports the title, the first part it lacks. The NotText rows cover a zero byte
// and malformed UTF-8: a lone Latin-1 byte, an overlong form, a surrogate and a sequence cut by
// the end. Their quoted text is empty.
INSTANTIATE_TEST_SUITE_P(
    All, RefusedWorksheet,
    ::testing::Values(
        Refusal{"UnknownAction", sheetWith("clear; jump 3"), Problem::UnknownAction, 3, "jump"},
        Refusal{"SampleAboveEight", sheetWith("take 9"), Problem::BadValue, 3, "take 9"},
        Refusal{"SampleZero", sheetWith("take 0"), Problem::BadValue, 3, "take 0"},
        Refusal{"SampleNotWhole", sheetWith("take 1.5"), Problem::BadValue, 3, "take 1.5"},
        Refusal{"SampleMissing", sheetWith("take"), Problem::BadValue, 3, "take"},
        Refusal{"TakeTwoSamples", sheetWith("take 1 2"), Problem::BadValue, 3, "take 1 2"},
        Refusal{"NoiseAboveTheCells", sheetWith("noise 65 1"), Problem::BadValue, 3, "noise 65 1"},
        Refusal{"NegativeSeed", sheetWith("noise 8 -1"), Problem::BadValue, 3, "noise 8 -1"},
        Refusal{"SeedBeyond32Bits", sheetWith("noise 8 4294967296"), Problem::BadValue, 3, "noise 8 4294967296"},
        Refusal{"TemperatureZero", sheetWith("update stochastic 0"), Problem::BadValue, 3, "update stochastic 0"},
        Refusal{"TemperatureNotANumber", sheetWith("update stochastic nan"), Problem::BadValue, 3,
                "update stochastic nan"},
        Refusal{"TemperatureTooHigh", sheetWith("update stochastic 1e9"), Problem::BadValue, 3,
                "update stochastic 1e9"},
        Refusal{"StochasticWithoutTemperature", sheetWith("update stochastic"), Problem::BadValue, 3,
                "update stochastic"},
        Refusal{"UnknownOrder", sheetWith("update random"), Problem::BadValue, 3, "update random"},
        Refusal{"UnknownRule", sheetWith("rule oja"), Problem::BadValue, 3, "rule oja"},
        Refusal{"ThresholdInfinite", sheetWith("threshold inf"), Problem::BadValue, 3, "threshold inf"},
        Refusal{"UnknownSet", sheetWith("set hiragana"), Problem::BadValue, 3, "set hiragana"},
        Refusal{"ShareAboveOne", sheetWith("random-set 1.5 1"), Problem::BadValue, 3, "random-set 1.5 1"},
        Refusal{"UnknownWindow", sheetWith("open settings"), Problem::BadValue, 3, "open settings"},
        Refusal{"ClearWithAValue", sheetWith("clear 1"), Problem::BadValue, 3, "clear 1"},
        Refusal{"EmptyAction", sheetWith("clear;;train"), Problem::UnknownAction, 3, ""},
        Refusal{"NineActions", sheetWith("clear;clear;clear;clear;clear;clear;clear;clear;clear"),
                Problem::TooManyActions, 3, ""},
        Refusal{"ThirteenSteps", manySteps(13), Problem::TooManySteps, 26, ""},
        Refusal{"UnknownLine", "title: T\nsteps: S\n", Problem::UnknownLine, 2, "steps: S"},
        Refusal{"ALineWithoutAColon", "title: T\nTake sample 1\n", Problem::UnknownLine, 2, "Take sample 1"},
        Refusal{"AControlCharacterQuoted", "title: T\n\x1b[2Jstep\n", Problem::UnknownLine, 2, "\\x1b[2Jstep"},
        Refusal{"AnActionBeforeItsStep", "title: T\ndo: clear\n", Problem::Misplaced, 2, "do:"},
        Refusal{"TwoActionLines", "title: T\nstep: S\ndo: clear\ndo: train\n", Problem::Misplaced, 4, "do:"},
        Refusal{"AStepWithoutItsAction", "title: T\nstep: S\nstep: S\n", Problem::Misplaced, 3, "step:"},
        Refusal{"TwoTitles", "title: T\ntitle: U\n", Problem::Misplaced, 2, "title:"},
        Refusal{"AStepBeforeTheTitle", "step: S\n", Problem::Misplaced, 1, "step:"},
        Refusal{"AStepAfterTheQuestion", sheetWith("clear") + "step: S\n", Problem::Misplaced, 5, "step:"},
        Refusal{"TwoQuestions", sheetWith("clear") + "question: R\n", Problem::Misplaced, 5, "question:"},
        Refusal{"AnEmptyStep", "title: T\nstep:   \n", Problem::EmptyText, 2, "step:"},
        Refusal{"NoQuestion", "title: T\nstep: S\ndo: clear\n", Problem::Missing, std::nullopt, "question:"},
        Refusal{"NoAction", "title: T\nstep: S\n", Problem::Missing, std::nullopt, "do:"},
        Refusal{"NoStep", "title: T\nquestion: Q\n", Problem::Missing, std::nullopt, "step:"},
        Refusal{"Nothing", "", Problem::Missing, std::nullopt, "title:"},
        Refusal{"ANulByte", sheetWith("clear") + std::string("\0junk", 5), Problem::NotText, 5, ""},
        Refusal{"Latin1", "title: caf\xe9\n", Problem::NotText, 1, ""},
        Refusal{"AnOverlongSlash", "title: \xc0\xaf\n", Problem::NotText, 1, ""},
        Refusal{"ASurrogate", "title: \xed\xa0\x80\n", Problem::NotText, 1, ""},
        Refusal{"ACutSequence", "title: \xd0", Problem::NotText, 1, ""},
        Refusal{"ALongLine", "title: T\nstep: " + std::string(1000, 'x') + "\n", Problem::LineTooLong, 2, ""},
        Refusal{"TooManyLines", "title: T\n" + std::string(200, '\n'), Problem::TooManyLines, std::nullopt, ""}),
    testing_support::kCaseName);

TEST(WorksheetFile, TheLongestLineAndTheMostLinesAndStepsAreTaken)
{
    // "title: " takes 7 bytes and the newline 1, so with kMostWorksheetLineBytes - 8 letters
    // between them the line fills the limit exactly, newline included.
    std::string content = "title: " + std::string(kMostWorksheetLineBytes - 8, 'x') + "\n";
    // The helper's own title line is cut off, since a second title would be refused as misplaced.
    content += manySteps(12).substr(std::string("title: T\n").size());
    // Title, twelve steps and question make 26 lines; the blank ones added here bring the sheet to
    // exactly kMostWorksheetLines.
    content += std::string(kMostWorksheetLines - 26, '\n');
    const Worksheet sheet = parseWorksheet(content, "full");
    EXPECT_EQ(sheet.title.size(), kMostWorksheetLineBytes - 8);
    // Also ties the twelve steps written above to the constant: if the limit changes, this fails
    // until the test is brought up to the new edge.
    EXPECT_EQ(sheet.steps.size(), kMostWorksheetSteps);
    // Russian text, two bytes a letter, is text as any other.
    EXPECT_EQ(parseWorksheet(sheetWith("clear"), "ru").title, "T");
    EXPECT_EQ(parseWorksheet("title: Вспоминание\nstep: Шаг\ndo: clear\nquestion: Почему?\n", "ru").question,
              "Почему?");
}

TEST(WorksheetFile, AFileIsReadOnlyAsFarAsItsBounds)
{
    testing_support::TemporaryFolder folder;
    const std::string sheet = folder.file("lesson.worksheet");
    testing_support::writeFile(sheet, sheetWith("take 2"));
    EXPECT_EQ(std::get<TakeSample>(readWorksheetFile(sheet).steps[0].actions[0]).sample, 2);

    // Gives the problem a file is refused with, or an empty optional if it is read, which compares
    // unequal to every Problem and so fails the caller's check.
    const auto problemOf = [](const std::string& name) {
        try {
            readWorksheetFile(name);
        } catch (const WorksheetError& error) {
            EXPECT_EQ(error.file(), name);
            return std::optional(error.problem());
        }
        return std::optional<Problem>();
    };
    const std::string huge = folder.file("huge.worksheet");
    // 16 MiB without one newline, so the line limit is the bound that must stop it.
    testing_support::writeFile(huge, std::string(std::size_t{16} << 20, 'x'));
    EXPECT_EQ(problemOf(huge), Problem::LineTooLong);
    const std::string tall = folder.file("tall.worksheet");
    // A million empty lines, each far below the line limit, leave only the count of lines to
    // refuse.
    testing_support::writeFile(tall, std::string(1'000'000, '\n'));
    EXPECT_EQ(problemOf(tall), Problem::TooManyLines);
    EXPECT_EQ(problemOf(folder.file("missing.worksheet")), Problem::Unreadable);
    // The folder itself: a path that exists but is not a regular file.
    EXPECT_EQ(problemOf(folder.path().string()), Problem::Unreadable);
    const std::string fifo = folder.file("fifo.worksheet");
    ASSERT_TRUE(testing_support::makeFifo(fifo));
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so a reader
    // that opened it that way would hang the test instead of failing it.
    EXPECT_EQ(problemOf(fifo), Problem::Unreadable);
}

TEST(WorksheetFile, EveryWorksheetThatComesWithTheProgramIsRead)
{
    int read = 0;
    // The iterator does not descend into subfolders but gives every entry of this one, so any
    // other file put there is parsed as a worksheet too and must pass, and it changes the count
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(HOPFIELD_WORKSHEET_FOLDER)) {
        const Worksheet sheet = readWorksheetFile(entry.path().string());
        EXPECT_FALSE(sheet.steps.empty()) << entry.path();
        ++read;
    }
    // Six lessons, each in Russian and in English.
    EXPECT_EQ(read, 12);
}

}  // namespace
}  // namespace hopfield
