// Names that hold something other than a regular file, or lead to one only
// through a link the kernel would refuse: a load, a PATTERN read and a save
// each refuse them at once, with the usual message, and change nothing.

#include "files/file_lines.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"
#include "support/case_names.h"
#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace hopfield {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Where the setting cannot be read, the extraction fails and the answer is false, so the case that
// depends on it is skipped.
bool protectedSymlinks()
{
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return setting >> value && value == 1;
}

// Makes the hostile name in the folder and returns it; empty, with the reason
// in skipReason, where this machine cannot make it.
struct HostileName {
    // Becomes the first half of the test's name, so letters and digits only.
    const char* name;
    // The test goes by skipReason alone: some entries below set it and still return a path.
    std::function<std::string(const TemporaryFolder&, std::string& skipReason)> make;
};

using testing_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest calls it by ADL

const HostileName kHostileNames[] = {
    {"Fifo",
     [](const TemporaryFolder& folder, std::string&) {
         makeFifo(folder.file("ss.txt"));
         return folder.file("ss.txt");
     }},
    {"Socket",
     [](const TemporaryFolder& folder, std::string& skipReason) {
         // Binding a socket to a path is what creates its name in the folder.
         if (!makeSocket(folder.file("ss.txt")))
             skipReason = "cannot bind a socket here";
         return folder.file("ss.txt");
     }},
    {"NullDevice",
     [](const TemporaryFolder& folder, std::string& skipReason) {
         // Root is asked for first, so without it no device node is attempted.
         if (!runningAsRoot() || !makeNullDevice(folder.file("ss.txt")))
             skipReason = "only root may make a device node";
         return folder.file("ss.txt");
     }},
    {"DeviceThroughLink",
     [](const TemporaryFolder& folder, std::string& skipReason) {
         if (!runningAsRoot() || !makeNullDevice(folder.file("null"))) {
             skipReason = "only root may make a device node";
             return std::string();
         }
         // A relative target is looked up from the link's own folder, so this leads to the device
         // node just made there.
         fs::create_symlink("null", folder.file("ss.txt"));
         return folder.file("ss.txt");
     }},
    {"DanglingLink",
     [](const TemporaryFolder& folder, std::string&) {
         // The target is never made. A save that followed the link would create missing.txt, and
         // the snapshots would then differ.
         fs::create_symlink("missing.txt", folder.file("ss.txt"));
         return folder.file("ss.txt");
     }},
    // Another user's link in a sticky world-writable folder, to root's file.
    {"LinkInStickyFolder",
     [](const TemporaryFolder& folder, std::string& skipReason) {
         if (!runningAsRoot() || !protectedSymlinks()) {
             skipReason = "needs root and fs.protected_symlinks=1";
             return std::string();
         }
         writeFile(folder.file("root-owned.txt"), "root's own");
         fs::create_directory(folder.file("sticky"));
         // The kernel's rule applies only in a folder that is both sticky and writable by
         // everyone, so both permissions are needed.
         fs::permissions(folder.file("sticky"), fs::perms::all | fs::perms::sticky_bit);
         std::string link = folder.file("sticky/ss.txt");
         fs::create_symlink("../root-owned.txt", link);
         constexpr uid_t kNobody = 65534;
         // The kernel lets a link be followed if its owner is the one following it or owns the
         // folder. Root is both here, so the link must go to another user to be refused. lchown
         // changes the link itself, where chown would change root-owned.txt.
         if (::lchown(link.c_str(), kNobody, kNobody) != 0)
             skipReason = "cannot give the link to another user";
         return link;
     }},
};

// One way of reaching a file by name. Its run must report a refusal by throwing SampleFileError,
// whose whole text is messageStart followed by the path.
struct Operation {
    const char* name;
    std::function<void(const std::string&)> run;
    const char* messageStart;
};

// Results are thrown away, since only the exception matters. The two reads share one message and
// the save has its own.
const Operation kOperations[] = {
    {"Load", [](const std::string& file) { loadSampleFile(file); }, "Cannot open file "},
    {"PatternRead", [](const std::string& file) { readFirstLines(file, kSide); }, "Cannot open file "},
    {"Save", [](const std::string& file) { saveSampleFile(file, clearedSampleTexts()); }, "Cannot create file "},
};

// Six names by three operations make 18 tests, each with a temporary folder of its own.
class HostileFile : public testing::TestWithParam<std::tuple<HostileName, Operation>> {};

TEST_P(HostileFile, IsRefusedAndLeftAsItWas)
{
    const auto& [hostile, operation] = GetParam();
    TemporaryFolder folder;
    std::string skipReason;
    const std::string file = hostile.make(folder, skipReason);
    // GTEST_SKIP returns from the test, so no operation runs on a name that was not properly made.
    if (!skipReason.empty())
        GTEST_SKIP() << skipReason;
    // Taken after the hostile name is made, so that the name itself is among the things that must
    // stay as they were.
    const auto before = snapshot(folder.path());

    // Stays in place if nothing is thrown, so an operation that wrongly goes through fails the
    // comparison below with a readable word.
    std::string message = "succeeded";
    try {
        operation.run(file);
    } catch (const SampleFileError& error) {
        message = error.what();
    }

    EXPECT_EQ(message, operation.messageStart + file);
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(All, HostileFile,
                         testing::Combine(testing::ValuesIn(kHostileNames), testing::ValuesIn(kOperations)),
                         [](const auto& test) {
                             // Gives names such as FifoLoad. GoogleTest needs them unique and free
                             // of spaces and punctuation.
                             return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace hopfield
