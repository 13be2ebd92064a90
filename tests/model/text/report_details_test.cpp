/*
 * Checks the two texts made from a failed sample file operation: the message, and the details that
 * add the file, the line, the text or the system's reason. Each test prepares a file or folder
 * that makes one load, save or parse fail, and reportOf turns the exception into a pair of
 * strings. The contents have the full 64 lines where the fault lies in a single line, so that
 * nothing else is wrong with them.
 */
#include "model/text/report_text.h"
#include "samples/sample_file.h"
#include "support/file_size_limit.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

namespace hopfield {
namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;
using testing_support::writeFile;

const std::string kValidLine = "-1,-1,-1,-1,-1,-1,-1,-1\r\n";

std::string validLines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += kValidLine;
    return text;
}

struct Report {
    std::string message;
    std::string details;
};

// Catches SampleFileError alone; any other exception leaves the function and fails the test. An
// operation that does not throw gives "succeeded", which equals no expected message.
Report reportOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const SampleFileError& error) {
        return {reportText(error.what()), reportDetails(error)};
    }
    return {"succeeded", ""};
}

class ReportDetails : public testing::Test {
protected:
    Report loadReport() const
    {
        return reportOf([this] { loadSampleFile(name); });
    }

    TemporaryFolder folder;
    std::string name = folder.file(kSampleFileName);
};

TEST_F(ReportDetails, ANulByteThatShortensTheFileIsNamedWithItsLine)
{
    writeFile(name, validLines(4) + "-1,-1" + std::string(1, '\0') + "-1\r\n" + validLines(59));
    const Report report = loadReport();
    EXPECT_EQ(report.message, "List index out of bounds (5)");
    EXPECT_EQ(report.details, "File: " + name + "\nReason: a NUL byte in line 5 ends the content");
}

// The message decodes the cell text as single-byte Cyrillic, as the program's
// texts are kept; the details show the bytes as they are, UTF-8 as it reads
// and any other byte escaped.
TEST_F(ReportDetails, ATextThatFailsIsShownAsTheFileHoldsIt)
{
    writeFile(name, validLines(6) + "\xD0\xB4\xD0\xB2\xD0\xB0\xFF\x7F,-1,-1,-1,-1,-1,-1,-1\r\n" + validLines(57));
    const Report report = loadReport();
    EXPECT_EQ(report.message, "'РґРІР°я\x7F' is not a valid integer value.");
    EXPECT_EQ(report.details, "File: " + name + "\nLine: 7\nText: 'два\\xff\\x7f'");
}

TEST_F(ReportDetails, ALongTextIsCutInTheMiddleAsTheMessageCutsIt)
{
    // The cell has 102 bytes, of which the first 30 and the last 30 stay: x with 29 sevens, then
    // 29 sevens with the byte FF. The cut counts bytes before escaping, so \xff takes one place
    // and not four.
    writeFile(name, "x" + std::string(100, '7') + "\xFF,-1,-1,-1,-1,-1,-1,-1\r\n" + validLines(63));
    EXPECT_EQ(loadReport().details,
              "File: " + name + "\nLine: 1\nText: 'x" + std::string(29, '7') + "…" + std::string(29, '7') + "\\xff'");
}

TEST_F(ReportDetails, TheSystemsReasonComesWithTheFile)
{
    // The fixture only makes up the name; no file was written.
    EXPECT_EQ(loadReport().details, "File: " + name + "\nReason: No such file or directory");

    const std::string inMissingFolder = folder.file("missing/ss.txt");
    const Report save = reportOf([&] { saveSampleFile(inMissingFolder, clearedSampleTexts()); });
    EXPECT_EQ(save.message, "Cannot create file " + inMissingFolder + ".");
    EXPECT_EQ(save.details, "File: " + inMissingFolder + "\nReason: No such file or directory");
}

TEST_F(ReportDetails, AFileThatMayNotBeReadGivesPermissionDenied)
{
    // Root passes the permission check, so the load would succeed and the test would fail for no
    // fault of the program.
    if (testing_support::runningAsRoot())
        GTEST_SKIP() << "root may read a file of mode 000";
    writeFile(name, validLines(64));
    fs::permissions(name, fs::perms::none);
    const Report report = loadReport();
    EXPECT_EQ(report.message, "Cannot open file " + name + ".");
    EXPECT_EQ(report.details, "File: " + name + "\nReason: Permission denied");
}

TEST_F(ReportDetails, AFailedWriteGivesTheWritesReason)
{
    Report report;
    {
        // The inner block ends this object's life before the results are checked; report is
        // declared outside to outlast it.
        testing_support::FullDisk full;
        report = reportOf([this] { saveSampleFile(name, clearedSampleTexts()); });
    }
    EXPECT_EQ(report.message, "Stream write error.");
    EXPECT_EQ(report.details, "File: " + name + "\nReason: File too large");
    // A full disk cannot be had without privileges; its error reads so.
    EXPECT_EQ(reportDetails(streamWriteError(ENOSPC)), "Reason: No space left on device");
}

TEST(ReportDetailsOfANameRelativeToTheCurrentFolder, GiveTheAbsolutePath)
{
    const std::string relative = "hopfield64-missing-samples.txt";
    // If such a file lay in the current folder, the load would not fail in the expected way.
    ASSERT_FALSE(fs::exists(relative));
    const Report report = reportOf([&] { loadSampleFile(relative); });
    // The message keeps the name as it was given; only the details make it absolute.
    EXPECT_EQ(report.message, "Cannot open file " + relative + ".");
    EXPECT_EQ(report.details,
              "File: " + (fs::current_path() / relative).string() + "\nReason: No such file or directory");
}

TEST(ReportDetailsOfContentInMemory, AreEmptyWhenNothingIsKnownBeyondTheMessage)
{
    // Content passed directly has no file name and no system error, so there is nothing to add.
    // Three lines fill indexes 0 to 2, and 3 is the first missing.
    const Report report = reportOf([] { parseSampleFile(validLines(3)); });
    EXPECT_EQ(report.message, "List index out of bounds (3)");
    EXPECT_EQ(report.details, "");
}

}  // namespace
}  // namespace hopfield
