/*
 * Tests the commands that read, show and write sample files: check, weights, normalize and
 * samples, and how recall reports files it cannot load. The tests put input files into a temporary
 * folder or feed them on standard input, run the program and compare exit code, messages and
 * output to the byte. A second theme is what happens to the output file: a failed command must
 * leave an existing one as it was and add nothing to the folder. bmpOf builds small images in
 * memory, so the image tests need no fixture files.
 */
#include "cli_runner.h"
#include "support/case_names.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace hopfield::testing_support {
namespace {

// Cuts after the line feed number `count`, so the line ends stay in the result, and a count of 0
// gives an empty string. The content must hold at least `count` line feeds, as each search starts
// behind the one found before.
std::string firstLines(const std::string& content, int count)
{
    std::size_t end = 0;
    for (int line = 0; line < count; ++line)
        end = content.find('\n', end) + 1;
    return content.substr(0, end);
}

std::string withoutFirstLine(const std::string& content) { return content.substr(content.find('\n') + 1); }

// The content with line `number`, counted from 1, put in place of its own.
std::string withLine(const std::string& content, int number, const std::string& line)
{
    const std::string before = firstLines(content, number - 1);
    const std::string after = content.substr(firstLines(content, number).size());
    return before + line + "\n" + after;
}

// One case of a command that must fail while loading. `report` is the whole error output without
// its closing line feed, so a second message would fail the case.
struct LoadFailure {
    const char* name;
    std::vector<std::string> arguments;
    std::string samples;  // written as ss.txt unless empty
    std::string report;
};

// Names the case in test listings instead of dumping its bytes.
using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

class LoadFailureTest : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(LoadFailureTest, ReportsOnOneLineAndExitsOne)
{
    const LoadFailure& failure = GetParam();
    TemporaryFolder folder;
    // An empty text means that ss.txt is not there at all, which is how the cases for a missing
    // file are made.
    if (!failure.samples.empty())
        writeFile(folder.file("ss.txt"), failure.samples);
    // This file is written for every case, though just one of them names it. Its second row holds
    // 0 in column 5.
    writeFile(folder.file("bad_cell.txt"), "1,1,1,1,1,1,1,1\n-1,1,1,1,0,1,1,1\n");

    const CliRun run = runCli(failure.arguments, folder.path());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, failure.report + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadFailureTest,
    ::testing::Values(
        LoadFailure{"MissingDefaultFile", {"check"}, "", "Cannot open file ss.txt."},
        LoadFailure{"MissingNamedFile", {"weights", "--samples", "none.txt"}, "", "Cannot open file none.txt."},
        LoadFailure{"MissingFileForBasins", {"basins"}, "", "Cannot open file ss.txt."},
        LoadFailure{"FolderForFile", {"check", "--samples", "/tmp"}, "", "Cannot open file /tmp."},
        LoadFailure{
            "ShortFile", {"check"}, firstLines(fixture("digits.txt"), 63), "ss.txt: List index out of bounds (63)"},
        LoadFailure{"OneEmptyLine", {"weights"}, "\n", "ss.txt: List index out of bounds (1)"},
        LoadFailure{"TextThatIsNoNumber",
                    {"check"},
                    "2x" + fixture("digits.txt").substr(2),
                    "ss.txt:1: '2x' is not a valid integer value."},
        LoadFailure{"TextThatIsNoNumberOnLine40",
                    {"check"},
                    withLine(fixture("digits.txt"), 40, "1,1,1,1,1,1,1,one"),
                    "ss.txt:40: 'one' is not a valid integer value."},
        LoadFailure{"RecallBeforeThePattern", {"recall", "missing_pattern.txt"}, "", "Cannot open file ss.txt."},
        LoadFailure{"MissingPattern",
                    {"recall", "missing_pattern.txt"},
                    fixture("digits.txt"),
                    "Cannot open file missing_pattern.txt."},
        LoadFailure{"PatternCellNotSetOrClear",
                    {"recall", "bad_cell.txt"},
                    fixture("digits.txt"),
                    "bad_cell.txt:2: column 5 is '0', not 1 or -1."},
        LoadFailure{"PatternRowMissing",
                    {"recall", "ss.txt", "--samples", fixturePath("digits.txt")},
                    firstLines(fixture("fixed_point.txt"), 7),
                    "ss.txt:8: column 1 is empty, not 1 or -1."}),
    kCaseName);

// A pipe, which a file name may not be, is read when the user names it "-".
TEST(CliStandardInput, ReadsTheSamplesOrThePatternAsAFileGivesThem)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    writeFile(folder.file("pattern.txt"), fixture("fixed_point.txt"));

    const CliRun fromFile = runCli({"check"}, folder.path());
    // The last argument of runCli is the text that the program reads from standard input. It
    // equals ss.txt, so the output must equal that of the run above.
    const CliRun fromInput = runCli({"check", "--samples", "-"}, folder.path(), "", fixture("digits.txt"));
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    const CliRun patternFromFile = runCli({"recall", "pattern.txt"}, folder.path());
    // Here the samples still come from ss.txt and just the pattern is read from input.
    const CliRun patternFromInput = runCli({"recall", "-"}, folder.path(), "", fixture("fixed_point.txt"));
    EXPECT_EQ(patternFromInput.exitCode, 0) << patternFromInput.err;
    EXPECT_EQ(patternFromInput.out, patternFromFile.out);

    // Errors name the input "-", in the place where a file name would stand. This run also covers
    // the form with an equals sign.
    const CliRun shortInput
        = runCli({"weights", "--samples=-"}, folder.path(), "", firstLines(fixture("digits.txt"), 63));
    EXPECT_EQ(shortInput.exitCode, 1);
    EXPECT_EQ(shortInput.err, "-: List index out of bounds (63)\n");
}

TEST(CliCheck, PrintsTheSamplesSideBySideRowZeroOnTop)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));

    const CliRun run = runCli({"check"}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "sample 1  sample 2  sample 3  sample 4  sample 5  sample 6  sample 7  sample 8\n"
              "..####..  ...##...  ..####..  .#####..  ....##..  .######.  ..####..  .######.\n"
              ".#....#.  ..###...  .#....#.  ......#.  ...#.#..  .#......  .#......  ......#.\n"
              ".#...##.  .#.##...  ......#.  ......#.  ..#..#..  .#......  .#......  .....#..\n"
              ".#..#.#.  ...##...  .....#..  ..####..  .#...#..  .#####..  .#####..  ....#...\n"
              ".#.#..#.  ...##...  ....#...  ......#.  .######.  ......#.  .#....#.  ...#....\n"
              ".##...#.  ...##...  ...#....  ......#.  .....#..  ......#.  .#....#.  ...#....\n"
              ".#....#.  ...##...  ..#.....  ......#.  .....#..  .#....#.  .#....#.  ...#....\n"
              "..####..  .######.  .######.  .#####..  .....#..  ..####..  ..####..  ...#....\n");
}

TEST(CliCheck, MarksValuesThatAreNeitherSetNorClear)
{
    TemporaryFolder folder;
    // The first five characters, "-1,-1", give way to "0,5". Both are valid integers, so the file
    // loads and the command succeeds, but neither is 1 or -1.
    writeFile(folder.file("ss.txt"), "0,5" + fixture("digits.txt").substr(5));

    const CliRun run = runCli({"check"}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    // Skips the heading and takes the eight characters of row 0 of sample 1.
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1, 8), "??####..");
}

TEST(CliWeights, PrintsRowJOfTheWeightsGridOnLineJPlusOne)
{
    TemporaryFolder folder;
    const CliRun run = runCli({"weights", "--samples", fixturePath("digits.txt")}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Worked out by hand from the samples: w(i, 0) for i = 0 to 63.
    EXPECT_EQ(firstLines(run.out, 1),
              "0,2,-4,-6,-8,-6,4,8,8,0,6,4,6,6,0,8,8,0,6,6,6,2,2,8,8,0,2,0,-4,-2,6,8,"
              "8,2,6,0,2,6,-2,8,8,4,6,2,6,6,0,8,8,2,6,4,6,6,0,8,8,2,-4,-6,-4,-6,4,8\n");
    // The start of the second line agrees with the first: w(0, 1) is 2 like w(1, 0), and the 0
    // after it is the diagonal.
    EXPECT_EQ(firstLines(withoutFirstLine(run.out), 1).substr(0, 6), "2,0,2,");
    // Taking 64 lines must give back the whole output, so nothing may come after the last row.
    EXPECT_EQ(firstLines(run.out, 64), run.out);
    EXPECT_EQ(run.out.back(), '\n');
}

// Shows that cells are copied as text and not turned into numbers: +1, 01 and 0x1 keep their
// spelling. Blanks around cells and the quotes go away, the tab separates $1 from x1, and the
// ninth cell and the 65th line are dropped.
TEST(CliNormalize, WritesTheFileAsTheWriterMakesIt)
{
    TemporaryFolder folder;
    const std::string digits = fixture("digits.txt");
    std::string lineFeedsOnly = withoutFirstLine(digits);
    // The input has bare line feeds, while the expected output ends each line in a carriage return
    // and line feed, so the writer has to supply them.
    std::erase(lineFeedsOnly, '\r');
    writeFile(folder.file("ss.txt"),
              "  +1 , 01,$1\tx1,0x1,\"-1\",1,1,dropped\n" + lineFeedsOnly + "a line past the 64th\n");

    const CliRun run = runCli({"normalize", "out.txt"}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(readFile(folder.file("out.txt")), "+1,01,$1,x1,0x1,-1,1,1\r\n" + withoutFirstLine(digits));
}

// The fixture is already in normal form, so it must come out unchanged. The last check makes sure
// that the dash was not taken as a file name.
TEST(CliNormalize, WritesToStandardOutputForADash)
{
    TemporaryFolder folder;
    const std::string digits = fixture("digits.txt");
    writeFile(folder.file("ss.txt"), digits);

    const CliRun run = runCli({"normalize", "-"}, folder.path());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, digits);
    EXPECT_FALSE(std::filesystem::exists(folder.file("-")));
}

// Covers three failures: a file that may not be written, a folder that does not exist, and samples
// that cannot be loaded. In the third case the output file could be written, so its old content
// shows that loading comes before the file is opened for writing.
TEST(CliNormalize, LeavesOutUntouchedOnFailure)
{
    TemporaryFolder folder;
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));
    const std::string old = "old content\n";
    writeFile(folder.file("read_only.txt"), old);
    ::chmod(folder.file("read_only.txt").c_str(), 0444);
    writeFile(folder.file("kept.txt"), old);

    // This depends on the mode 0444 being enforced, which it is not for a user such as root.
    const CliRun readOnly = runCli({"normalize", "read_only.txt"}, folder.path());
    const CliRun noFolder = runCli({"normalize", "no/such/folder.txt"}, folder.path());
    const CliRun loadFails = runCli({"normalize", "--samples", "none.txt", "kept.txt"}, folder.path());

    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.err, "Cannot create file read_only.txt.\n");
    EXPECT_EQ(readFile(folder.file("read_only.txt")), old);
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.err, "Cannot create file no/such/folder.txt.\n");
    EXPECT_EQ(loadFails.exitCode, 1);
    EXPECT_EQ(loadFails.err, "Cannot open file none.txt.\n");
    EXPECT_EQ(readFile(folder.file("kept.txt")), old);
    // Just the three files written by the test may be there, so a temporary file left behind would
    // be noticed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

// The cells of a sample file, by line, as "1" and "-1".
std::vector<std::vector<std::string>> cellsOf(const std::string& content)
{
    std::vector<std::vector<std::string>> cells;
    for (const std::string& line : linesOf(content)) {
        // The carriage return is cut off first, or the last cell of a row would not equal "1" or
        // "-1". When there is none, find returns npos and substr keeps the whole line.
        std::istringstream row(line.substr(0, line.find('\r')));
        cells.emplace_back();
        for (std::string cell; std::getline(row, cell, ',');)
            cells.back().push_back(cell);
    }
    return cells;
}

// The letters set must equal the example file byte for byte, so the two have to be changed
// together.
TEST(CliSamples, WritesEachSetAsASampleFile)
{
    TemporaryFolder folder;
    std::string empty;
    for (int line = 0; line < 64; ++line)
        empty += "-1,-1,-1,-1,-1,-1,-1,-1\r\n";

    const CliRun letters = runCli({"samples", "--builtin", "letters", "letters.txt"}, folder.path());
    const CliRun cleared = runCli({"samples", "--empty", "empty.txt"}, folder.path());

    EXPECT_EQ(letters.exitCode, 0);
    EXPECT_EQ(letters.out + letters.err, "");
    EXPECT_EQ(readFile(folder.file("letters.txt")), readFile(HOPFIELD_EXAMPLE_SAMPLE_FILE));
    EXPECT_EQ(cleared.exitCode, 0);
    EXPECT_EQ(readFile(folder.file("empty.txt")), empty);
}

// The share is met exactly in each sample and not just on average: 0.25 * 64 = 16 set cells. Equal
// seeds must give equal files, however the options are written, and another seed a different one.
TEST(CliSamples, RandomSetHasItsShareAndFollowsItsSeed)
{
    TemporaryFolder folder;
    const CliRun first = runCli({"samples", "--random", "0.25", "--seed", "7", "-"}, folder.path());
    const CliRun again = runCli({"samples", "--random=0.25", "--seed=7", "-"}, folder.path());
    const CliRun other = runCli({"samples", "--random", "0.25", "--seed", "8", "-"}, folder.path());

    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(again.out, first.out);
    EXPECT_NE(other.out, first.out);
    const auto cells = cellsOf(first.out);
    ASSERT_EQ(cells.size(), 64u);
    for (int sample = 0; sample < 8; ++sample) {
        int set = 0;
        for (int line = sample * 8; line < sample * 8 + 8; ++line) {
            ASSERT_EQ(cells[line].size(), 8u);
            set += static_cast<int>(std::count(cells[line].begin(), cells[line].end(), "1"));
            EXPECT_EQ(std::count(cells[line].begin(), cells[line].end(), "-1")
                          + std::count(cells[line].begin(), cells[line].end(), "1"),
                      8);
        }
        EXPECT_EQ(set, 16) << "sample " << sample + 1;
    }
}

// Takes the names from the printed list, so a listed set that cannot be written or loaded again
// fails here. A new set also changes the number of lines expected below.
TEST(CliSamples, ListsTheBuiltinSetsThatItWrites)
{
    TemporaryFolder folder;
    const CliRun list = runCli({"samples", "--builtin", "list"}, folder.path());

    ASSERT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.err, "");
    const std::vector<std::string> lines = linesOf(list.out);
    ASSERT_EQ(lines.size(), 5u);
    for (const std::string& line : lines) {
        const std::string name = line.substr(0, line.find(' '));
        // Asks for more than ten characters behind the name, so each set needs some description.
        EXPECT_GT(line.size(), name.size() + 10) << line;
        const CliRun written = runCli({"samples", "--builtin", name, name + ".txt"}, folder.path());
        const CliRun check = runCli({"check", "--samples", name + ".txt"}, folder.path());
        EXPECT_EQ(written.exitCode, 0) << name;
        EXPECT_EQ(check.exitCode, 0) << name << ": " << check.err;
    }
}

// A file that cannot be created gives exit code 1, a share outside the allowed range gives 2. The
// folder must end with the one file it began with.
TEST(CliSamples, LeavesOutUntouchedOnFailure)
{
    TemporaryFolder folder;
    const std::string old = "old content\n";
    writeFile(folder.file("read_only.txt"), old);
    ::chmod(folder.file("read_only.txt").c_str(), 0444);

    const CliRun readOnly = runCli({"samples", "--empty", "read_only.txt"}, folder.path());
    const CliRun noFolder = runCli({"samples", "--builtin", "digits", "no/such/folder.txt"}, folder.path());
    const CliRun badShare = runCli({"samples", "--random", "1.5", "read_only.txt"}, folder.path());

    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.err, "Cannot create file read_only.txt.\n");
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.err, "Cannot create file no/such/folder.txt.\n");
    EXPECT_EQ(badShare.exitCode, 2);
    EXPECT_EQ(readFile(folder.file("read_only.txt")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A 24-bit BMP of width x height pixels, each grey(x, y), rows bottom first
// and padded to four bytes, as the format lays them out.
template<typename Grey>
std::string bmpOf(int width, int height, Grey grey)
{
    // Writes the low byte first, as BMP fields need: little(54, 4) is the byte 54 followed by
    // three zero bytes.
    const auto little = [](std::uint64_t value, int bytes) {
        std::string text;
        for (int at = 0; at < bytes; ++at)
            text += static_cast<char>(value >> (8 * at));
        return text;
    };
    // Rounds the row up to a multiple of four bytes. Width 16 gives 48 bytes and no padding, width
    // 5 gives 15 bytes rounded up to 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        // All three colour bytes of a pixel are equal, so their order does not matter.
        for (int x = 0; x < width; ++x)
            row += std::string(3, static_cast<char>(grey(x, y)));
        pixels += row + std::string(rowBytes - row.size(), '\0');
    }
    // The pixels start at byte 54, behind a file header of 14 bytes and an info header of 40, and
    // the file size in the first field counts both headers.
    return "BM" + little(54 + pixels.size(), 4) + little(0, 4) + little(54, 4) + little(40, 4) + little(width, 4)
        + little(height, 4) + little(1, 2) + little(24, 2) + little(0, 4) + little(pixels.size(), 4) + little(2835, 4)
        + little(2835, 4) + little(0, 8) + pixels;
}

TEST(CliSamples, MakesEachSampleFromAnImage)
{
    TemporaryFolder folder;
    // Black on the left, white on the right; sample k's image is dark up to column k.
    std::string names;
    for (int sample = 0; sample < 8; ++sample) {
        const std::string name = "sample" + std::to_string(sample + 1) + ".bmp";
        // Two image columns make one cell, hence x / 2. For sample 2 the columns 0 to 5 are black,
        // which sets cells 0 to 2 in each row.
        writeFile(folder.file(name), bmpOf(16, 16, [sample](int x, int) { return x / 2 <= sample ? 0 : 255; }));
        names += (sample > 0 ? "," : "") + name;
    }

    const CliRun dark = runCli({"samples", "--images", names, "-"}, folder.path());
    // The images hold pure black and pure white alone, so the threshold of 0.9 moves no cell and
    // the result is the exact inverse.
    const CliRun light = runCli({"samples", "--images", names, "--invert", "--threshold", "0.9", "-"}, folder.path());

    ASSERT_EQ(dark.exitCode, 0) << dark.err;
    const auto darkCells = cellsOf(dark.out);
    const auto lightCells = cellsOf(light.out);
    ASSERT_EQ(darkCells.size(), 64u);
    ASSERT_EQ(lightCells.size(), 64u);
    for (int line = 0; line < 64; ++line)
        for (int column = 0; column < 8; ++column) {
            // line / 8 is the sample that the line belongs to, so this repeats the rule by which
            // the images were drawn.
            const bool set = column <= line / 8;
            EXPECT_EQ(darkCells[line][column], set ? "1" : "-1") << line << ", " << column;
            EXPECT_EQ(lightCells[line][column], set ? "-1" : "1") << line << ", " << column;
        }
}

TEST(CliSamples, ARefusedImageLeavesOutAsItWas)
{
    TemporaryFolder folder;
    const std::string good = bmpOf(8, 8, [](int, int) { return 0; });
    writeFile(folder.file("good.bmp"), good);
    // Twenty bytes are fewer than the 54 of the headers, so this file begins like a BMP but ends
    // inside them.
    writeFile(folder.file("cut.bmp"), good.substr(0, 20));
    writeFile(folder.file("text.bmp"), "not an image\n");
    writeFile(folder.file("out.txt"), "old content\n");
    // Puts the refused name first and seven good ones behind it, so the number of images is right
    // and the refusal can come from the first file alone.
    const auto eight = [](const std::string& first) {
        return first + ",good.bmp,good.bmp,good.bmp,good.bmp,good.bmp,good.bmp,good.bmp";
    };

    for (const char* refused : {"cut.bmp", "text.bmp", "missing.bmp"}) {
        const CliRun run = runCli({"samples", "--images", eight(refused), "out.txt"}, folder.path());
        EXPECT_EQ(run.exitCode, 1) << refused;
        // The message must name the refused file, which tells the user which of the eight to look
        // at.
        EXPECT_NE(run.err.find(refused), std::string::npos) << run.err;
        EXPECT_EQ(readFile(folder.file("out.txt")), "old content\n") << refused;
    }
}

}  // namespace
}  // namespace hopfield::testing_support
