/*
 * Checks the options of the recall command: the starting sample and its noise, the seeds, the
 * update order, the language, the printed fields and the reading of drawn pictures. The fixture
 * gives each test a fresh folder with the digit samples as ss.txt, and its recall method runs the
 * program there. Many tests pin no output of their own but show that two ways of asking give the
 * same text. Three helpers cut rows out of a file, redraw them in other signs and read number
 * lists out of JSON.
 */
#include "cli_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

// Lines `first` to `first + 7` of a file, counted from 0.
std::string eightLines(const std::string& text, std::size_t first)
{
    // The text must have at least eight lines from `first` on, since the index below is not
    // checked.
    const std::vector<std::string> lines = linesOf(text);
    std::string rows;
    for (std::size_t line = first; line < first + 8; ++line)
        rows += lines[line] + "\n";
    return rows;
}

// A row file of 1 and -1 as the picture recall prints, or every cell negated.
std::string converted(const std::string& rows, const char* set, const char* clear, bool commas)
{
    std::string out;
    std::istringstream in(rows);
    for (std::string line; std::getline(in, line);) {
        std::istringstream cells(line);
        std::string joined;
        for (std::string cell; std::getline(cells, cell, ',');) {
            // The comma goes before each cell but the first, so a row does not end in one.
            if (commas && !joined.empty())
                joined += ",";
            // Only the start of the cell is compared, so a carriage return behind the last number
            // of a row does no harm and is dropped with it. Swapping the two signs negates the
            // row: with "-1" for set and "1" for clear, "1,-1" becomes "-1,1".
            joined += cell.rfind("-1", 0) == 0 ? clear : set;
        }
        out += joined + "\n";
    }
    return out;
}

// The numbers of a JSON list named `key`, flattened.
std::vector<double> numbersAfter(const std::string& line, const std::string& key)
{
    // The search includes the bracket, so a key whose value is no list is not found and gives an
    // empty result.
    std::size_t at = line.find("\"" + key + "\": [");
    std::vector<double> numbers;
    if (at == std::string::npos)
        return numbers;
    at = line.find('[', at);
    // Counts the open brackets, so that nested rows are read as one run of numbers: "[[-1, 2.5],
    // [3]]" gives -1, 2.5 and 3.
    int depth = 0;
    std::string number;
    for (; at < line.size(); ++at) {
        const char c = line[at];
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        // The characters a JSON number can hold, exponent included. Any other character ends the
        // number collected so far.
        if (c == '-' || c == '.' || c == 'e' || c == '+' || (c >= '0' && c <= '9')) {
            number += c;
        } else if (!number.empty()) {
            numbers.push_back(std::stod(number));
            number.clear();
        }
        // The outer bracket has closed. Without this stop the numbers of the keys that follow
        // would be added. The last number is already stored, as the closing bracket ended it
        // above.
        if (depth == 0)
            break;
    }
    return numbers;
}

// googletest builds a new object for each test, so files written by one test are not there for the
// next. Within a test the runs share the folder.
class CliRecallOptions : public ::testing::Test {
protected:
    void SetUp() override { writeFile(folder.file("ss.txt"), fixture("digits.txt")); }

    // Puts the command's name before the options. The run gets empty standard input and, unless
    // `locale` is given, no locale variables.
    CliRun recall(const std::vector<std::string>& options, const std::vector<std::string>& locale = {})
    {
        std::vector<std::string> arguments = {"recall"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return runCli(arguments, folder.path(), "", "", locale);
    }

    TemporaryFolder folder;
};

TEST_F(CliRecallOptions, FromSampleDrawsThatSampleCountedFromOne)
{
    const std::string five = eightLines(fixture("digits.txt"), 5 * 8);
    writeFile(folder.file("five.txt"), five);
    writeFile(folder.file("inverse.txt"), converted(five, "-1", "1", true));

    const CliRun fromFile = recall({"--reset", "five.txt"});
    const CliRun fromSample = recall({"--reset", "--from-sample", "6"});
    // With all 64 cells flipped the seed has no say in the result, so the run must equal the one
    // from the negated file.
    const CliRun allFlipped = recall({"--reset", "--from-sample=6", "--noise", "64", "--seed", "9"});
    const CliRun inverse = recall({"--reset", "inverse.txt"});

    EXPECT_EQ(fromSample.exitCode, 0) << fromSample.err;
    EXPECT_EQ(fromSample.out, fromFile.out);
    // The last such line is taken, and the comparison runs to the end of the output.
    EXPECT_EQ(fromSample.out.substr(fromSample.out.rfind("nearest: ")), "nearest: sample 6, distance 3\n")
        << "digit 5 settles three cells off, as fixed_point.txt shows";
    EXPECT_EQ(allFlipped.out, inverse.out) << "64 distinct cells are every cell";
}

TEST_F(CliRecallOptions, ASeedRepeatsTheNoiseAndTheOrder)
{
    // Each run adds its own seed and update mode to these options. Fourteen flipped cells give the
    // seed something to decide.
    const std::vector<std::string> noisy = {"--reset", "--json", "--from-sample", "3", "--noise", "14"};
    auto with = [&noisy](std::vector<std::string> more) {
        more.insert(more.begin(), noisy.begin(), noisy.end());
        return more;
    };
    const CliRun sync = recall(with({"--seed", "5"}));
    const CliRun syncNamed = recall(with({"--seed", "5", "--update", "sync"}));
    const CliRun otherNoise = recall(with({"--seed", "6"}));
    const CliRun async = recall(with({"--seed", "5", "--update", "async"}));
    // The same options as before, in the other order and joined by equals signs.
    const CliRun asyncAgain = recall(with({"--update=async", "--seed=5"}));

    EXPECT_EQ(async.exitCode, 0) << async.err;
    EXPECT_EQ(syncNamed.out, sync.out) << "sync is the default";
    EXPECT_NE(otherNoise.out, sync.out);
    EXPECT_EQ(asyncAgain.out, async.out);
    EXPECT_EQ(recall({"--reset", "--from-sample", "3"}).out,
              recall({"--reset", "--from-sample", "3", "--seed", "1"}).out)
        << "seed 1 by default";
}

// The window has a seed for the noise and one for the update's orders.
TEST_F(CliRecallOptions, TheNoiseAndTheOrderHaveSeedsOfTheirOwn)
{
    // The asynchronous update makes the order seed count, and --show-start puts the noisy drawing
    // on the first line, where it can be compared before a press changes it.
    const std::vector<std::string> noisy
        = {"--reset", "--json", "--show-start", "--update", "async", "--from-sample", "3", "--noise", "14"};
    auto with = [&noisy](std::vector<std::string> more) {
        more.insert(more.begin(), noisy.begin(), noisy.end());
        return more;
    };
    const CliRun apart = recall(with({"--noise-seed", "5", "--order-seed", "9"}));
    // Here --seed comes after the seed that overrides it, and in the next run before it.
    const CliRun orderOverSeed = recall(with({"--order-seed", "9", "--seed", "5"}));
    const CliRun noiseOverSeed = recall(with({"--seed", "9", "--noise-seed=5"}));
    const CliRun sameNoise = recall(with({"--seed", "5"}));
    const CliRun otherNoise = recall(with({"--noise-seed", "6", "--order-seed", "9"}));

    EXPECT_EQ(apart.exitCode, 0) << apart.err;
    EXPECT_EQ(orderOverSeed.out, apart.out) << "each seed of its own wins over --seed, whatever the order";
    EXPECT_EQ(noiseOverSeed.out, apart.out);
    // The state of press 0 is the noisy drawing itself.
    const auto drawing = [](const CliRun& run) { return numbersAfter(linesOf(run.out).at(0), "state"); };
    // Both runs have noise seed 5 and differ only in the order seed, 5 against 9.
    EXPECT_EQ(drawing(sameNoise), drawing(apart)) << "the order seed leaves the drawing";
    EXPECT_NE(drawing(otherNoise), drawing(apart));
    EXPECT_NE(linesOf(apart.out).at(0).find("\"noise_seed\": 5, \"order_seed\": 9, \"update\": \"async\""),
              std::string::npos)
        << apart.out;
}

// fixed_point.txt is a fixed point: the drawing is the state that press 1
// accepts, whose energy was worked out by hand from the weights.
TEST_F(CliRecallOptions, ShowStartPrintsTheDrawingAndItsEnergyAsPressZero)
{
    // The same pattern as in the file, drawn with '#' for 1 and '.' for -1: the first row
    // "..####.." stands in the JSON below as -1, -1, 1, 1, 1, 1, -1, -1.
    const std::string grid = "..####..\n.#....#.\n.#......\n.#####..\n......#.\n......#.\n.#....#.\n..####..\n";
    const CliRun plain = recall({"--reset", fixturePath("fixed_point.txt")});
    const CliRun started = recall({"--reset", "--show-start", fixturePath("fixed_point.txt")});
    const CliRun json = recall({"--reset", "--json", fixturePath("fixed_point.txt")});
    const CliRun startedJson = recall({"--reset", "--json", "--show-start", fixturePath("fixed_point.txt")});

    EXPECT_EQ(started.exitCode, 0) << started.err;
    // The start is a block of its own with an empty line after it; from there on the output must
    // be that of the run without --show-start.
    EXPECT_EQ(started.out,
              "press 0: start\n"
              "step line:  \n"
              "result line:\n"
              "energy: -6468\n"
              "drawing:\n"
                  + grid
                  + "nearest: sample 6, distance 3\n"
                    "made with: seed 1, synchronous update, Hebbian rule, self-connections 0, no temperature\n"
                    "\n"
                  + plain.out);
    const std::vector<std::string> lines = linesOf(startedJson.out);
    // The start adds exactly one line, press 0, before the others.
    ASSERT_EQ(lines.size(), linesOf(json.out).size() + 1) << startedJson.out;
    EXPECT_EQ(lines[0].rfind("{\"press\": 0, \"branch\": \"start\", \"counter\": 0, \"step_line\": \" \", "
                             "\"result_line\": \"\", \"energy\": -6468, \"state\": [[-1, -1, 1, 1, 1, 1, -1, -1], ",
                             0),
              0u)
        << lines[0];
    // Skips the first line and its line end; the lines for the real presses must be unchanged.
    EXPECT_EQ(startedJson.out.substr(lines[0].size() + 1), json.out);
}

// As the window reads the locale: LANGUAGE's first entry, else LC_ALL,
// LC_MESSAGES, LANG; Russian where none names a language.
TEST_F(CliRecallOptions, TheLinesFollowTheLocaleUnlessLangSaysOtherwise)
{
    // `english` tells which of the two languages the step line must be in.
    struct Case {
        std::vector<std::string> locale;
        std::vector<std::string> options;
        bool english;
    };
    // The cases turn on precedence. C and POSIX name no language and give Russian, even where
    // LC_ALL=POSIX hides an English LANG. German is neither of the two languages and gives
    // English. An empty LANGUAGE is passed over, so LANG decides. In the last two cases --lang
    // overrules the locale.
    const Case cases[] = {
        {{}, {}, false},
        {{"LANG=en_US.UTF-8"}, {}, true},
        {{"LANG=ru_RU.UTF-8"}, {}, false},
        {{"LANG=C.UTF-8"}, {}, false},
        {{"LC_ALL=POSIX", "LANG=en_US.UTF-8"}, {}, false},
        {{"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, {}, false},
        {{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, {}, true},
        {{"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, {}, false},
        {{"LANGUAGE=en_GB:ru", "LANG=ru_RU.UTF-8"}, {}, true},
        {{"LANGUAGE=", "LANG=en_GB.UTF-8"}, {}, true},
        {{"LANG=en_US.UTF-8"}, {"--lang", "ru"}, false},
        {{"LANG=ru_RU.UTF-8"}, {"--lang=en"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        // One press is enough, as its step line already shows the language.
        options.insert(options.end(), {"--from-sample", "1", "--presses", "1"});
        const CliRun run = recall(options, c.locale);
        EXPECT_NE(run.out.find(c.english ? "step line: Step - 1\n" : "step line: Шаг - 1\n"), std::string::npos)
            << ::testing::PrintToString(c.locale) << ": " << run.out;
    }
}

// The Russian lines with each pattern put in English, the rest as it stands.
std::string inEnglish(std::string text)
{
    // Only the fixed words are listed, so the iteration numbers behind them are carried over as
    // they are.
    const std::pair<std::string, std::string> patterns[]
        = {{"Шаг - ", "Step - "},
           {"Точное совпадение, итерация - ", "Exact match, iteration - "},
           {"Зацикливание, итерация - ", "Cycle, iteration - "},
           {"Не распознать", "Not recognised"}};
    // Searching again from the same position is enough: the English text put there does not
    // contain the Russian one, so each round removes one match and the loop ends. Sizes and
    // positions count bytes, not letters.
    for (const auto& [russian, english] : patterns)
        for (std::size_t at = text.find(russian); at != std::string::npos; at = text.find(russian, at))
            text.replace(at, russian.size(), english);
    return text;
}

TEST_F(CliRecallOptions, LangEnPutsTheStepAndResultLinesInEnglish)
{
    // An exact match, a cycle, the give-up after ten steps, the reset's blank, in text and JSON.
    writeFile(folder.file("cycle.txt"), fixture("cycle.txt"));
    writeFile(folder.file("ten_presses.txt"), fixture("ten_presses.txt"));
    // No single run shows all four messages, so the words are looked for in the output of all runs
    // together.
    const std::vector<std::vector<std::string>> runs = {{"--from-sample", "6"},
                                                        {"--reset", "cycle.txt"},
                                                        {"--reset", "ten_presses.txt"},
                                                        {"--reset", "--json", "--presses", "12", "ten_presses.txt"}};
    std::string allEnglish;
    // Copied, because the options are changed twice below.
    for (std::vector<std::string> options : runs) {
        const CliRun russian = recall(options);
        const CliRun byDefault = recall(options);
        // Goes to the front, so that the language is options[1] and can be set to "ru" further
        // down.
        options.insert(options.begin(), {"--lang", "en"});
        const CliRun english = recall(options);
        EXPECT_EQ(english.exitCode, 0) << english.err;
        // Checks more than the translation: numbers, pictures and JSON keys must be the same in
        // both languages.
        EXPECT_EQ(english.out, inEnglish(russian.out));
        EXPECT_EQ(recall([&] {
                      options[1] = "ru";
                      return options;
                  }())
                      .out,
                  byDefault.out)
            << "Russian is the default";
        allEnglish += english.out;
    }
    for (const char* word : {"Step - ", "Exact match, iteration - ", "Cycle, iteration - ", "Not recognised"})
        EXPECT_NE(allEnglish.find(word), std::string::npos) << word;
    // The first bytes of the Cyrillic letters in UTF-8.
    EXPECT_EQ(allEnglish.find_first_of("\xD0\xD1\xD2\xD3"), std::string::npos) << "a Cyrillic letter";

    const CliRun wrong = recall({"--lang", "de", "--from-sample", "1"});
    // A wrong option value ends with 2, a faulty pattern file, as in the last test here, with 1.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--lang needs ru or en, not 'de'"), std::string::npos) << wrong.err;
}

// With symmetric weights and no self-connections, setting one neuron at a time by the sign of its
// field cannot raise the energy. The synchronous update has no such rule and can fall into a
// cycle.
TEST_F(CliRecallOptions, AsynchronousPressesNeverRaiseTheEnergy)
{
    for (const char* seed : {"1", "2", "3", "4"}) {
        const CliRun run = recall({"--reset", "--json", "--update", "async", "--presses", "6", "--from-sample", "8",
                                   "--noise", "24", "--seed", seed});
        const std::vector<std::string> presses = linesOf(run.out);
        ASSERT_EQ(presses.size(), 6u) << run.err;
        // Starting from 0 also demands that the energy after the first press is not positive.
        std::int64_t before = 0;
        for (const std::string& press : presses) {
            // The key with its colon and space takes 10 characters; stoll stops at the comma after
            // the number.
            const std::size_t at = press.find("\"energy\": ") + 10;
            const std::int64_t energy = std::stoll(press.substr(at));
            EXPECT_LE(energy, before) << "seed " << seed << ": " << press;
            before = energy;
        }
    }
}

// Under the synchronous update a field below 0 clears its neuron and any
// other sets it; the first press from the program's start always advances.
TEST_F(CliRecallOptions, FieldsAreThoseOfTheStateEachPressRead)
{
    // There is no --reset here, so the first press starts from the program's own initial state.
    const CliRun run = recall({"--json", "--fields", "--presses", "2", fixturePath("cycle.txt")});
    const CliRun plain = recall({"--json", "--presses", "2", fixturePath("cycle.txt")});

    const std::vector<std::string> presses = linesOf(run.out);
    ASSERT_EQ(presses.size(), 2u) << run.err;
    const std::vector<double> fields = numbersAfter(presses[0], "fields");
    const std::vector<double> state = numbersAfter(presses[0], "state");
    ASSERT_EQ(fields.size(), 64u);
    ASSERT_EQ(state.size(), 64u);
    // The fields must belong to the state before the press and the printed state to the one after
    // it. A field of exactly 0 counts as set.
    for (std::size_t n = 0; n < 64; ++n)
        EXPECT_EQ(state[n], fields[n] < 0 ? -1 : 1) << "neuron " << n;
    EXPECT_NE(numbersAfter(presses[1], "fields"), fields) << "the second press read the new state";

    // Under the real rules the fields are real numbers, compared with the
    // covariance rule's threshold; the integer ones would read 0.
    struct Rule {
        std::vector<std::string> options;
        double threshold;
    };
    // The threshold of -3.5 tells the two comparisons apart: a field of -3 sets its neuron here,
    // though it would clear it at threshold 0.
    for (const Rule& rule :
         {Rule{{"--rule", "storkey"}, 0}, Rule{{"--rule", "covariance", "--threshold", "-3.5"}, -3.5}}) {
        std::vector<std::string> options{"--json", "--fields", "--presses", "1", fixturePath("cycle.txt")};
        options.insert(options.begin(), rule.options.begin(), rule.options.end());
        const std::string press = linesOf(recall(options).out).at(0);
        const std::vector<double> real = numbersAfter(press, "fields");
        const std::vector<double> after = numbersAfter(press, "state");
        ASSERT_EQ(real.size(), 64u) << press;
        // At least one field has a fractional part, so the values were not rounded or taken from
        // integer weights.
        EXPECT_TRUE(std::any_of(real.begin(), real.end(), [](double field) { return field != std::round(field); }))
            << press;
        for (std::size_t n = 0; n < 64; ++n)
            EXPECT_EQ(after[n], real[n] < rule.threshold ? -1 : 1) << rule.options[1] << ", neuron " << n;
    }
    // The key that directly follows the fields when they are printed.
    const std::string madeWith = ", \"noise_seed\": 1,";
    // Joins what stands before the fields to what stands after them; the result must be the line
    // printed without --fields.
    EXPECT_EQ(presses[0].substr(0, presses[0].find(", \"fields\"")) + presses[0].substr(presses[0].find(madeWith)),
              linesOf(plain.out)[0])
        << "the fields come before what made the run";
}

// The run on the plain number file is the reference, and the same pattern drawn with '#' and '.'
// or with block and dot characters has to give the same output.
TEST_F(CliRecallOptions, APrintedPictureReadsBackAsThePattern)
{
    const std::string rows = fixture("fixed_point.txt");
    writeFile(folder.file("picture.txt"), converted(rows, "#", ".", false));
    // As the README draws the samples.
    writeFile(folder.file("drawn.txt"), converted(rows, "\u2588", "\u00B7", false));
    // The lines end in a carriage return and a line feed, and the carriage return must not count
    // as a ninth cell.
    writeFile(folder.file("crlf.txt"),
              "..####..\r\n.#....#.\r\n.#......\r\n.#####..\r\n......#.\r\n......#.\r\n.#....#.\r\n..####..\r\n");

    const CliRun numbers = recall({"--reset", fixturePath("fixed_point.txt")});
    const CliRun picture = recall({"--reset", "picture.txt"});
    const CliRun printed = recall({"--reset", "crlf.txt"});
    const CliRun drawn = recall({"--reset", "drawn.txt"});

    EXPECT_EQ(picture.exitCode, 0) << picture.err;
    EXPECT_EQ(picture.out, numbers.out);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(drawn.out, numbers.out);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
}

TEST_F(CliRecallOptions, AFaultyPictureIsNamedByRowAndColumn)
{
    struct Case {
        std::string picture;
        std::string error;
    };
    // A correct row, put around the faulty one so that the row number in the message can be
    // checked.
    const std::string row = "##..##..\n";
    // Rows and columns count from 1. A file that ends early is blamed on the first missing row:
    // three rows give "row 4 has 0 cells". The row with two dots has 7 + 2 = 9 characters but 11
    // bytes. The NUL row is built with its length of 9, as a plain literal would stop at the NUL.
    // The last literal is split because the escape \xBF would otherwise take in the 1 that
    // follows.
    const Case cases[] = {
        {row + "##..x#..\n" + row + row + row + row + row + row,
         "p.txt:2: column 5 is 'x'; a picture row is 8 of '#' and '.'.\n"},
        {row + row + row + "##..#\n" + row + row + row + row,
         "p.txt:4: row 4 has 5 cells; a picture row is 8 of '#' and '.'.\n"},
        {row + row + row + row + row + row + row + "##..##..#\n",
         "p.txt:8: row 8 has 9 cells; a picture row is 8 of '#' and '.'.\n"},
        {row + row + row, "p.txt:4: row 4 has 0 cells; a picture row is 8 of '#' and '.'.\n"},
        {row + "#?......\n" + row + row + row + row + row + row,
         "p.txt:2: column 2 is '?'; a picture row is 8 of '#' and '.'.\n"},
        // Counted in characters, not in the bytes of their UTF-8.
        {row + "##..##.\xC2\xB7\xC2\xB7\n" + row + row + row + row + row + row,
         "p.txt:2: row 2 has 9 cells; a picture row is 8 of '#' and '.'.\n"},
        {row + "##..\x1B#..\n" + row + row + row + row + row + row,
         "p.txt:2: column 5 is '\\x1b'; a picture row is 8 of '#' and '.'.\n"},
        {row + "##..\xFF#..\n" + row + row + row + row + row + row,
         "p.txt:2: the byte 0xFF in row 2 is not UTF-8 text.\n"},
        {row + row + std::string("##.\0.##.\n", 9) + row,
         "p.txt:3: row 3 holds a NUL byte, which ends the file there; a pattern is text "
         "without one.\n"},
        {"\xEF\xBB\xBF" + row + row + row + row + row + row + row + row,
         "p.txt:1: the file starts with a byte-order mark (EF BB BF); a pattern is text without one.\n"},
        {"\xEF\xBB\xBF"
         "1,1,1,1,1,1,1,1\n",
         "p.txt:1: the file starts with a byte-order mark (EF BB BF); a pattern is text without one.\n"},
    };
    // One file name serves for all cases, since the messages contain it.
    for (const Case& c : cases) {
        writeFile(folder.file("p.txt"), c.picture);
        const CliRun run = recall({"p.txt"});
        EXPECT_EQ(run.exitCode, 1) << c.error;
        // The whole error output is compared, so a second message would fail the test as well.
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace hopfield::testing_support
