/*
 * Exercises replaceFileAtomically and createFileAtomically on real files: what they write, which
 * permissions and owner the result has, what they refuse and what they leave behind. Each test
 * works in a folder of its own, and many end by comparing the full folder listing, so a forgotten
 * temporary file shows up. The later tests plant leftovers and then save, since a save also
 * removes stale temporary files. Names with a process id are judged by whether that process lives,
 * names without one by their age.
 */
#include "files/atomic_file.h"
#include "files/file_error.h"
#include "files/temporary_file.h"
#include "support/file_size_limit.h"
#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hopfield {
namespace {

namespace fs = std::filesystem;
using testing_support::endedProcessId;
using testing_support::readFile;
using testing_support::TemporaryFolder;
using testing_support::writeFile;

class AtomicFile : public testing::Test {
protected:
    // Turns the outcome into text, so one comparison checks both that a FileError came and what it
    // says. "replaced" means nothing was thrown.
    std::string messageOfReplacing(const std::string& file, std::string_view content)
    {
        try {
            replaceFileAtomically(file, content);
        } catch (const FileError& error) {
            return error.what();
        }
        return "replaced";
    }

    // Lists hidden files as well, which matters because the temporary names start with a dot. A
    // link appears under its own name.
    std::set<std::string> entries() const
    {
        std::set<std::string> present;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            present.insert(entry.path().filename().string());
        return present;
    }

    // Nothing but the named entries is left in the folder: no temporary file.
    void expectOnly(std::initializer_list<std::string> names) { EXPECT_EQ(entries(), std::set<std::string>(names)); }

    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it: members are initialized in that order.
    std::string name = folder.file("ss.txt");
};

TEST_F(AtomicFile, CreatesOrReplacesTheFileKeepingItsPermissions)
{
    replaceFileAtomically(name, "first");
    EXPECT_EQ(readFile(name), "first");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so keeping it
    // shows the mode was carried over.
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceFileAtomically(name, "second");
    EXPECT_EQ(readFile(name), "second");
    EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    expectOnly({"ss.txt"});
}

TEST_F(AtomicFile, ReplacesTheFileALinkPointsTo)
{
    fs::create_directory(folder.path() / "kept");
    writeFile(folder.file("kept/samples.txt"), "old");
    // The target is relative to the link's folder, not to the working directory, so a save has to
    // resolve it from there.
    fs::create_symlink("kept/samples.txt", name);
    replaceFileAtomically(name, "new");
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(readFile(folder.file("kept/samples.txt")), "new");
}

TEST_F(AtomicFile, RefusesWhatCannotBeReplacedAndLeavesItAlone)
{
    writeFile(name, "read-only");
    // Renaming over a file needs write permission on the folder only, so this refusal has to come
    // from a look at the file's own permissions.
    fs::permissions(name, fs::perms::owner_read);
    EXPECT_EQ(messageOfReplacing(name, "x"), "Cannot create file " + name);
    EXPECT_EQ(readFile(name), "read-only");

    const std::string folderName = folder.file("folder.txt");
    fs::create_directory(folderName);
    EXPECT_EQ(messageOfReplacing(folderName, "x"), "Cannot create file " + folderName);
    EXPECT_TRUE(fs::is_directory(folderName));

    const std::string missingFolder = folder.file("missing/ss.txt");
    EXPECT_EQ(messageOfReplacing(missingFolder, "x"), "Cannot create file " + missingFolder);
    expectOnly({"ss.txt", "folder.txt"});
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileByteForByte)
{
    writeFile(name, "the user's samples");
    std::string message;
    {
        testing_support::FullDisk full;
        message = messageOfReplacing(name, std::string(1000, 'x'));
    }
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(readFile(name), "the user's samples");
    expectOnly({"ss.txt"});
}

TEST_F(AtomicFile, CreatesANewFileButNeverInPlaceOfOne)
{
    EXPECT_TRUE(createFileAtomically(name, "seeded"));
    EXPECT_EQ(readFile(name), "seeded");
    EXPECT_FALSE(createFileAtomically(name, "again"));
    EXPECT_EQ(readFile(name), "seeded");

    // A dangling link takes the name too: the call returns false and does not create the target.
    // fs::exists follows links, hence the check on nowhere.txt itself.
    const std::string dangling = folder.file("dangling.txt");
    fs::create_symlink("nowhere.txt", dangling);
    EXPECT_FALSE(createFileAtomically(dangling, "x"));
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere.txt"));
    expectOnly({"ss.txt", "dangling.txt"});
}

TEST_F(AtomicFile, ACreationThatFailsLeavesNoFile)
{
    {
        testing_support::FullDisk full;
        // A failure throws; false is kept for a name already taken.
        EXPECT_THROW(createFileAtomically(name, std::string(1000, 'x')), FileError);
    }
    EXPECT_THROW(createFileAtomically(folder.file("missing/ss.txt"), "x"), FileError);
    expectOnly({});
}

TEST_F(AtomicFile, KeepsTheOwnerAndGroupOfAnotherUsersFile)
{
    if (!testing_support::runningAsRoot())
        GTEST_SKIP() << "only root may save a file that another user keeps";
    constexpr uid_t kNobody = 65534;
    writeFile(name, "theirs");
    ASSERT_EQ(::chown(name.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    replaceFileAtomically(name, "saved by root");
    struct stat status;
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(name), "saved by root");
}

TEST_F(AtomicFile, RemovesOnlyItsOwnStaleTemporaryFiles)
{
    // Creates the file if needed, then sets its time back; a folder that already exists is only
    // aged.
    const auto writtenAgo = [](const std::string& file, std::chrono::minutes age) {
        if (!fs::exists(file))
            writeFile(file, "left behind");
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    };
    using std::chrono::minutes;
    // Six minutes is stale and one minute is not, so the limit lies between. The others kept
    // differ in one thing each: five characters instead of six, another file's name, no leading
    // dot, or being a folder.
    writtenAgo(folder.file(".ss.txt.Ab12Cd"), minutes(6));
    writtenAgo(folder.file(".ss.txt.Zz99zz"), minutes(60 * 24));
    writtenAgo(folder.file(".ss.txt.fresh1"), minutes(1));  // a save that may still run
    writtenAgo(folder.file(".ss.txt.short"), minutes(60));
    writtenAgo(folder.file(".other.txt.Ab12Cd"), minutes(60));
    writtenAgo(folder.file("ss.txt.Ab12Cd"), minutes(60));
    fs::create_directory(folder.file(".ss.txt.Folder"));
    writtenAgo(folder.file(".ss.txt.Folder"), minutes(60));
    std::set<std::string> kept
        = {"ss.txt", ".ss.txt.fresh1", ".ss.txt.short", ".other.txt.Ab12Cd", "ss.txt.Ab12Cd", ".ss.txt.Folder"};
    if (testing_support::runningAsRoot()) {
        // Stale and rightly named, but kept for its other owner; only root can set this up.
        writtenAgo(folder.file(".ss.txt.Theirs"), minutes(60));
        ASSERT_EQ(::chown(folder.file(".ss.txt.Theirs").c_str(), 65534, 65534), 0);
        kept.insert(".ss.txt.Theirs");
    }

    replaceFileAtomically(name, "new");

    EXPECT_EQ(entries(), kept);
}

TEST_F(AtomicFile, RemovesTheTemporaryFilesOfSavesWhoseProcessIsGone)
{
    const std::string dead = std::to_string(endedProcessId());
    // Signal 0 sends nothing and only asks whether the process can be signalled.
    ASSERT_NE(::kill(std::stoi(dead), 0), 0) << "the ended process's id was taken again";
    // Writes the files just now, so age cannot be the reason for a removal.
    const auto leave = [this](const std::string& leftName) { writeFile(folder.file(leftName), "left behind"); };
    leave(".ss.txt." + dead + ".Ab12Cd");
    leave(".ss.txt." + dead + ".zz99ZZ");
    // Saves that may still run, in this process and in the one that started it.
    leave(".ss.txt." + std::to_string(::getpid()) + ".Ab12Cd");
    leave(".ss.txt." + std::to_string(::getppid()) + ".Ab12Cd");
    // Names of another pattern.
    leave(".ss.txt.0" + dead + ".Ab12Cd");
    leave(".ss.txt." + dead + ".Ab12C");
    leave(".ss.txt." + dead + ".Ab12Cd.x");
    leave(".ss.txt." + dead + "x.Ab12Cd");
    leave(".other.txt." + dead + ".Ab12Cd");
    // Not regular files.
    fs::create_directory(folder.file(".ss.txt." + dead + ".Folder"));
    leave("target");
    fs::create_symlink("target", folder.file(".ss.txt." + dead + ".Linked"));
    // Starts from all that is there, takes out the two files of the ended process and adds the one
    // the save creates.
    std::set<std::string> kept = entries();
    kept.erase(".ss.txt." + dead + ".Ab12Cd");
    kept.erase(".ss.txt." + dead + ".zz99ZZ");
    kept.insert("ss.txt");
    if (testing_support::runningAsRoot()) {
        leave(".ss.txt." + dead + ".Theirs");
        ASSERT_EQ(::chown(folder.file(".ss.txt." + dead + ".Theirs").c_str(), 65534, 65534), 0);
        kept.insert(".ss.txt." + dead + ".Theirs");
    }

    replaceFileAtomically(name, "new");

    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(readFile(folder.file("target")), "left behind");
}

TEST_F(AtomicFile, TheNextSaveRemovesWhatASaveKilledMidwayLeft)
{
    const pid_t child = ::fork();
    // The child must not get past this block, or it would run the rest of the tests a second time.
    if (child == 0) {
        // Ends as a kill would end it, before the temporary file is removed.
        const FileDescriptor place(::open(folder.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const TemporaryFile temporary(place, "ss.txt", S_IRUSR | S_IWUSR);
        ::_exit(temporary.isOpen() ? 0 : 1);
    }
    // waitpid also reaps the child; until then its id would still answer to signal 0 like that of
    // a live process.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    const std::set<std::string> left = entries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.begin()->starts_with(".ss.txt." + std::to_string(child) + ".")) << *left.begin();

    replaceFileAtomically(name, "new");
    expectOnly({"ss.txt"});
}

TEST_F(AtomicFile, GivesANewFileThePermissionsTheUmaskLeaves)
{
    // 0666 less the bits of 027 is 0640. The umask belongs to the whole process, so it is put back
    // before the check.
    const mode_t saved = ::umask(027);
    replaceFileAtomically(name, "new");
    ::umask(saved);
    EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace hopfield
