// Inputs that could hang the program or drive the terminal it prints to.

#include "cli_runner.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace hopfield::testing_support {
namespace {

// Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
// program that tried it would hang this test instead of failing it. The valid ss.txt makes sure
// that recall's error is about the pattern.
TEST(CliHostileInput, AFifoIsRefusedAtOnceAsSamplesAndAsPattern)
{
    TemporaryFolder folder;
    ASSERT_TRUE(makeFifo(folder.file("fifo")));
    writeFile(folder.file("ss.txt"), fixture("digits.txt"));

    const CliRun check = runCli({"check", "--samples", "fifo"}, folder.path());
    const CliRun recall = runCli({"recall", "fifo"}, folder.path());

    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.err, "Cannot open file fifo.\n");
    EXPECT_EQ(recall.exitCode, 1);
    EXPECT_EQ(recall.err, "Cannot open file fifo.\n");
}

TEST(CliHostileInput, ControlCharactersAreShownEscaped)
{
    TemporaryFolder folder;
    const std::string name = "\x1b]0;owned\x07\xff.txt";
    writeFile(folder.file("ss.txt"), "\"\x1b[2J\x9b\"" + fixture("digits.txt").substr(2));

    const CliRun missing = runCli({"check", "--samples", name}, folder.path());
    const CliRun badCell = runCli({"check"}, folder.path());
    const CliRun usage = runCli({"check", "\x1b[31m"}, folder.path());

    // In a file name the byte 0xFF is escaped like a control character, whereas the cell's 0x9B
    // below is printed as the character it stands for.
    EXPECT_EQ(missing.err, "Cannot open file \\x1b]0;owned\\x07\\xff.txt.\n");
    EXPECT_EQ(badCell.err, "ss.txt:1: '\\x1b[2J›' is not a valid integer value.\n")
        << "0x9B is no control in the file's code page";
    EXPECT_EQ(usage.err.rfind("hopfield64-cli: 'check' does not take '\\x1b[31m'", 0), 0u) << usage.err;
}

TEST(CliHostileInput, ALongCellTextIsShortenedAndALongLineNamed)
{
    TemporaryFolder folder;
    const std::string digits = fixture("digits.txt");
    // The cell has 1001 characters; the message keeps the first 30 and the last 30, which are 29
    // sevens and the x.
    writeFile(folder.file("ss.txt"), std::string(1000, '7') + "x" + digits.substr(2));
    writeFile(folder.file("long.txt"), std::string(100000, ' ') + digits);

    const CliRun longCell = runCli({"check"}, folder.path());
    const CliRun longLine = runCli({"check", "--samples", "long.txt"}, folder.path());

    EXPECT_EQ(longCell.err,
              "ss.txt:1: '" + std::string(30, '7') + "…" + std::string(29, '7') + "x' is not a valid integer value.\n");
    EXPECT_EQ(longLine.err, "long.txt:1: Line 1 is too long (over 65536 bytes)\n");
}

}  // namespace
}  // namespace hopfield::testing_support
