/*
 * Checks where the folder for the sample file is placed and what happens when it cannot be had.
 * userDataFolder gets both environment values as arguments, so its tests depend on no real
 * environment, and a refusal is compared by its report text. Entering a folder changes the working
 * directory of the whole process, so the fixture notes the starting folder first and returns to it
 * after each test.
 */
#include "model/memory/sample_folder.h"
#include "model/text/report_text.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace hopfield {
namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

// Gives "no refusal" when nothing is thrown, a text that equals no expected message and so fails
// the comparison.
std::string refusal(const char* xdgDataHome, const char* home)
{
    try {
        userDataFolder("hopfield64", xdgDataHome, home);
    } catch (const FileError& error) {
        EXPECT_EQ(reportDetails(error), "");
        return reportText(error.what());
    }
    return "no refusal";
}

TEST(UserDataFolder, FollowsTheXdgRules)
{
    EXPECT_EQ(userDataFolder("hopfield64", "/data", "/home/me"), "/data/hopfield64");
    EXPECT_EQ(userDataFolder("hopfield64", "/data", nullptr), "/data/hopfield64");
    EXPECT_EQ(userDataFolder("hopfield64", nullptr, "/home/me"), "/home/me/.local/share/hopfield64");
    EXPECT_EQ(userDataFolder("hopfield64", "", "/home/me"), "/home/me/.local/share/hopfield64");
    // A relative XDG value is passed over just as the empty one is, and the home path takes over.
    EXPECT_EQ(userDataFolder("hopfield64", "data", "/home/me"), "/home/me/.local/share/hopfield64");
}

TEST(UserDataFolder, IsRefusedWithoutAHomeThatIsAnAbsolutePath)
{
    EXPECT_EQ(refusal(nullptr, nullptr), "No folder for ss.txt: HOME is not set.");
    EXPECT_EQ(refusal("relative", ""), "No folder for ss.txt: HOME is empty.");
    EXPECT_EQ(refusal(nullptr, "me\x1b"), "No folder for ss.txt: HOME 'me\\x1b' is not an absolute path.");
}

class EnterSampleFolder : public testing::Test {
protected:
    // Runs before the members are destroyed, so the process has left folder_ by the time its
    // destructor runs.
    void TearDown() override { fs::current_path(start_); }

    TemporaryFolder folder_;
    fs::path start_ = fs::current_path();
};

TEST_F(EnterSampleFolder, MakesTheFolderAndEntersIt)
{
    const fs::path target = folder_.path() / "share/hopfield64";
    const SampleFolder entered = enterSampleFolder(target.string());
    ASSERT_TRUE(entered.bound());
    EXPECT_EQ(fs::current_path(), target);
    EXPECT_EQ(entered.sampleFile(), "ss.txt");
}

// The folder the program started in is never used in its stead.
TEST_F(EnterSampleFolder, BelowARegularFileBindsNoFolderAndStaysWhereItWas)
{
    testing_support::writeFile(folder_.file("file"), "not a folder");
    const std::string target = folder_.file("file/share/hopfield64");
    const SampleFolder entered = enterSampleFolder(target);
    EXPECT_FALSE(entered.bound());
    EXPECT_EQ(fs::current_path(), start_);
    try {
        // The failure surfaces here: enterSampleFolder returned normally, and asking for the file
        // name throws with the system's reason.
        entered.sampleFile();
        ADD_FAILURE() << "a file name without a folder";
    } catch (const FileError& error) {
        EXPECT_EQ(reportText(error.what()), "No folder for ss.txt: " + target + " cannot be made or entered.");
        EXPECT_EQ(reportDetails(error), "File: " + target + "/ss.txt\nReason: Not a directory");
    }
}

}  // namespace
}  // namespace hopfield
