/*
 * Checks the file format of the samples: 64 lines of eight items, eight lines to a grid, loaded
 * both as numbers and as the texts they came from. The first half works on strings in memory,
 * built by the helpers from valid lines with a few bytes replaced, and compares the loaded cells
 * or the error's message and line. The tests on the fixture go through real files, for what
 * depends on opening them and on reading them in pieces.
 */
#include "files/line_splitter.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace hopfield {
namespace {

using testing_support::TemporaryFolder;
using testing_support::writeFile;

std::string repeated(std::string_view line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Sample g is set in column g and clear elsewhere, so every grid differs.
std::string distinctSamples(std::string_view lineEnd = "\r\n")
{
    std::string text;
    for (int g = 0; g < kSamplePlanes; ++g) {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column)
                text += std::string(column ? "," : "") + (column == g ? "1" : "-1");
            text += lineEnd;
        }
    }
    return text;
}

// The content must hold a CR LF: without one, npos + 2 wraps round to 1 and only the first
// character would go.
std::string withoutFirstLine(const std::string& content) { return content.substr(content.find("\r\n") + 2); }

// A load that succeeds gives a text too, so one comparison covers both outcomes. Exceptions of
// other types pass through and fail the test.
std::string messageOf(std::string_view content)
{
    try {
        parseSampleFile(content);
    } catch (const SampleFileError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(SampleFile, ReadsGridByGridAndRowByRow)
{
    std::string content = distinctSamples();
    content.replace(content.find("-1,1"), 4, "-1,5");  // grid 1, row 0, column 1
    const LoadedSamples loaded = parseSampleFile(content);
    // Indices run grid, column, row, while the file runs grid, row, column. The cells below tell
    // the two orders apart: planes[7][6][7] is -1, but with column and row swapped it would be 1.
    EXPECT_EQ(loaded.planes[1][1][0], 5);
    EXPECT_EQ(loaded.texts[1][1][0], "5");
    EXPECT_EQ(loaded.planes[1][1][1], 1);
    EXPECT_EQ(loaded.planes[7][7][7], 1);
    EXPECT_EQ(loaded.planes[7][6][7], -1);
    EXPECT_EQ(loaded.planes[0][0][3], 1);
}

TEST(SampleFile, LineEndsAndExtraLinesDoNotMatter)
{
    const LoadedSamples expected = parseSampleFile(distinctSamples());
    // CR LF, LF and a lone CR each end a line, and the last line may lack its end. Blanks before a
    // line end add no item, and whatever follows the 64th line is ignored.
    for (const std::string& content : {
             distinctSamples("\n"),
             distinctSamples("\r"),
             distinctSamples().substr(0, distinctSamples().size() - 2),
             distinctSamples() + "garbage\r\n" + repeated("x\n", 100),
             distinctSamples() + '\0' + "anything",
             distinctSamples(" \t\n"),
         }) {
        const LoadedSamples loaded = parseSampleFile(content);
        EXPECT_EQ(loaded.planes, expected.planes);
        EXPECT_EQ(loaded.texts, expected.texts);
    }
}

TEST(SampleFile, KeepsTheTextsOfTheItemsAndTheirValues)
{
    // A plus sign, a leading zero and the hexadecimal prefixes $, x and 0x are all accepted, and
    // values other than 1 and -1 are kept. The quotes round the last item are not part of its
    // text, so the save below writes it bare.
    std::string content = "+1,01,$1,x1,0x1,0,5,\"-1\"\r\n" + withoutFirstLine(distinctSamples());
    const LoadedSamples loaded = parseSampleFile(content);
    const char* texts[] = {"+1", "01", "$1", "x1", "0x1", "0", "5", "-1"};
    const int values[] = {1, 1, 1, 1, 1, 0, 5, -1};
    for (int column = 0; column < kSide; ++column) {
        EXPECT_EQ(loaded.texts[0][column][0], texts[column]);
        EXPECT_EQ(loaded.planes[0][column][0], values[column]);
    }
    EXPECT_EQ(formatSampleFile(loaded.texts), "+1,01,$1,x1,0x1,0,5,-1\r\n" + withoutFirstLine(content))
        << "a save writes the texts unchanged, quoting none of them";
}

struct Failure {
    std::string content;
    std::string message;
};

// Named by the message: the contents are long.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.message; }

class FailingFile : public testing::TestWithParam<Failure> {};

TEST_P(FailingFile, ReportsTheFirstErrorItMeets) { EXPECT_EQ(messageOf(GetParam().content), GetParam().message); }

const std::string kValidLine = "-1,-1,-1,-1,-1,-1,-1,-1\r\n";
// Starts with the closing quote, so a test puts only an opening quote and the offending text
// before it.
const std::string kInvalidValue = "' is not a valid integer value";

// The number in the message is the index from 0 of the first line missing, so it equals the count
// of lines present. A NUL ends the content, but what stands before it still counts as a line: 39
// lines and a cut one make 40. Blank lines count as well. Missing lines are reported ahead of bad
// texts, as the short rows of 1,2 show.
INSTANTIATE_TEST_SUITE_P(TooFewLines, FailingFile,
                         testing::Values(Failure{"", "List index out of bounds (0)"},
                                         Failure{repeated(kValidLine, 63), "List index out of bounds (63)"},
                                         Failure{repeated(kValidLine, 39) + std::string("-1,-1\0", 6)
                                                     + repeated(kValidLine, 30),
                                                 "List index out of bounds (40)"},
                                         Failure{'\0' + repeated(kValidLine, 64), "List index out of bounds (0)"},
                                         Failure{repeated(kValidLine, 62) + "\r\n", "List index out of bounds (63)"},
                                         Failure{repeated("1,2\r\n\r\n", 31) + "1", "List index out of bounds (63)"}));

// A seventh item with no eighth leaves an empty text, and an omitted item a space; neither is a
// number. LF CR is two line ends, so 32 pairs make 64 lines, every second one blank. A byte order
// mark is not skipped but becomes part of the first item. Bytes above 127 appear in the message as
// Windows-1251 letters, and 2147483648 is one more than 32 bits with a sign can hold.
INSTANTIATE_TEST_SUITE_P(BadTexts, FailingFile,
                         testing::Values(Failure{repeated("-1,1,1,1,1,1,1\r\n", 64), "'" + kInvalidValue},
                                         Failure{"1,,1,1,1,1,1,1\r\n" + repeated(kValidLine, 63), "' " + kInvalidValue},
                                         Failure{repeated("-1\n\r", 32), "'" + kInvalidValue},
                                         Failure{"\xEF\xBB\xBF" + repeated(kValidLine, 64), "'п»ї-1" + kInvalidValue},
                                         Failure{"2147483648" + kValidLine.substr(2) + repeated(kValidLine, 63),
                                                 "'2147483648" + kInvalidValue},
                                         Failure{"\"\xC0\xFF\"" + kValidLine.substr(2) + repeated(kValidLine, 63),
                                                 "'Ая" + kInvalidValue}));

TEST(SampleFile, ConvertsColumnByColumnSoTheFirstColumnsErrorWins)
{
    std::string content = repeated(kValidLine, 64);
    content.replace(3, 2, "b1");  // grid 0, column 1, row 0
    content.replace(5 * kValidLine.size(), 2, "c1");  // grid 0, column 0, row 5
    content.replace(8 * kValidLine.size(), 2, "a1");  // grid 1, column 0, row 0
    // All eight rows of column 0 are converted before column 1, and grid 0 before grid 1. So c1 on
    // the sixth line is met before b1 on the first.
    EXPECT_EQ(messageOf(content), "'c1" + kInvalidValue);
}

// Gives nullopt both for an error that names no line and for a load that succeeds.
std::optional<int> lineOfError(std::string_view content)
{
    try {
        parseSampleFile(content);
    } catch (const SampleFileError& error) {
        return error.line();
    }
    return std::nullopt;
}

TEST(SampleFile, AnErrorInALineNamesItsLine)
{
    std::string content = repeated(kValidLine, 64);
    content.replace(10 * kValidLine.size() + 3, 2, "q");  // grid 1, column 1, row 2
    EXPECT_EQ(lineOfError(content), 11);
    EXPECT_EQ(lineOfError(repeated(kValidLine, 63)), std::nullopt) << "a missing line is not a line of the file";
}

TEST(SampleFile, ALineLongerThanTheLimitFailsTheLoadAndIsNamed)
{
    const std::string row = kValidLine.substr(0, kValidLine.size() - 2);
    // The row is 23 bytes, and the blanks before it bring the line to exactly the limit; its CR LF
    // is not counted. One more space, as in tooLong, is over.
    const std::string longest = std::string(kMaxLineLength - row.size(), ' ') + row;
    const std::string content = repeated(kValidLine, 2) + longest + "\r\n" + repeated(kValidLine, 61);
    EXPECT_EQ(parseSampleFile(content).texts, clearedSampleTexts()) << "a line of the longest length loads";

    const std::string tooLong = repeated(kValidLine, 2) + " " + longest + "\r\n" + repeated(kValidLine, 61);
    EXPECT_EQ(messageOf(tooLong), "Line 3 is too long (over 65536 bytes)");
    EXPECT_EQ(lineOfError(tooLong), 3);
    EXPECT_EQ(messageOf(repeated(kValidLine, 64) + std::string(10 * kMaxLineLength, '1')), "loaded")
        << "lines after the 64th are never looked at";
}

TEST(SampleFile, AMessageShortensALongTextInTheMiddle)
{
    const std::string text = std::string(30, 'a') + std::string(500, '\xC0') + std::string(30, 'z');
    EXPECT_EQ(messageOf(text + kValidLine.substr(2) + repeated(kValidLine, 63)),
              "'" + std::string(30, 'a') + "…" + std::string(30, 'z') + kInvalidValue);
    // 61 characters is the length of a shortened text too: 30, the ellipsis and 30. Such a text is
    // shown whole.
    const std::string shortEnough = std::string(61, 'b');
    EXPECT_EQ(messageOf(shortEnough + kValidLine.substr(2) + repeated(kValidLine, 63)),
              "'" + shortEnough + kInvalidValue);
}

TEST(SampleFile, WritesSixtyFourRowLinesEndedByCrLf)
{
    const std::string cleared = formatSampleFile(clearedSampleTexts());
    EXPECT_EQ(cleared, repeated(kValidLine, 64));
    EXPECT_EQ(cleared.size(), 1600u);

    SampleTexts texts = clearedSampleTexts();
    for (int column = 1; column < 7; ++column)
        texts[0][column][0] = "1";
    texts[0][1][1] = " ";
    const std::string content = formatSampleFile(texts);
    // The first line is 19 bytes with its CR LF, so the second check starts at row 1, where the
    // space in column 1 has to be quoted to survive a load.
    EXPECT_EQ(content.substr(0, 19), "-1,1,1,1,1,1,1,-1\r\n");
    EXPECT_EQ(content.substr(19, 8), "-1,\" \",-");
}

class SampleFileOnDisk : public testing::Test {
protected:
    // Must stay declared before name, whose initialiser uses it. GoogleTest builds a new fixture
    // for each test, so every test starts with an empty folder.
    TemporaryFolder folder;
    std::string name = folder.file(kSampleFileName);
};

TEST_F(SampleFileOnDisk, SaveThenLoadGivesBackTextsAndPlanes)
{
    const LoadedSamples original = parseSampleFile(distinctSamples());
    saveSampleFile(name, original.texts);
    const LoadedSamples loaded = loadSampleFile(name);
    EXPECT_EQ(loaded.texts, original.texts);
    EXPECT_EQ(loaded.planes, original.planes);
    EXPECT_EQ(testing_support::readFile(name), distinctSamples());
}

TEST_F(SampleFileOnDisk, ReadsOnlyAsFarAsItNeeds)
{
    // Far more than one read buffer of trailing lines, which must be left unread.
    writeFile(name, distinctSamples() + repeated(std::string(1000, 'x') + "\n", 10000));
    EXPECT_EQ(loadSampleFile(name).planes, parseSampleFile(distinctSamples()).planes);
}

TEST_F(SampleFileOnDisk, SplitsLinesAcrossReadBuffers)
{
    // The first line's CR is the last byte of the first read and its LF the
    // first of the next: together they are one line end.
    const std::string items = "1,1,1,1,1,1,1,1";
    // 65520 blanks and 15 bytes of items put the CR at offset 65535. Were the CR and LF taken as
    // two line ends, row 1 would be blank and the load would throw.
    const std::string firstLine = std::string(64 * 1024 - 1 - items.size(), ' ') + items + "\r\n";
    writeFile(name, firstLine + withoutFirstLine(distinctSamples()));
    const LoadedSamples loaded = loadSampleFile(name);
    EXPECT_EQ(loaded.planes[0][7][0], 1);
    EXPECT_EQ(loaded.planes[0][7][1], -1) << "row 1 is the file's second row line";
}

TEST_F(SampleFileOnDisk, StopsReadingALongLineAtTheLimit)
{
    // Grows without a line end for many read buffers past the limit.
    writeFile(name, kValidLine + std::string(16 * kMaxLineLength, '1') + "\r\n");
    try {
        loadSampleFile(name);
        // Reached only if nothing was thrown; without it a load that wrongly succeeds would pass.
        ADD_FAILURE() << "loaded";
    } catch (const SampleFileError& error) {
        EXPECT_EQ(std::string(error.what()), "Line 2 is too long (over 65536 bytes)");
        EXPECT_EQ(error.line(), 2);
    }
}

TEST_F(SampleFileOnDisk, CannotOpenAMissingFileOrAFolder)
{
    // This test never writes the file. On Linux a folder can be opened for reading and fails only
    // when read, yet it has to give the same message.
    for (const std::string& file : {name, folder.path().string()}) {
        try {
            loadSampleFile(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const SampleFileError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + file);
        }
    }
}

}  // namespace
}  // namespace hopfield
