#include "files/temporary_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <random>
#include <string_view>

namespace hopfield {
namespace {

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomPart = 6;
// A save takes milliseconds; one that has not written for this long is dead.
constexpr auto kStaleAfter = std::chrono::minutes(5);

std::string prefixOf(const std::string& targetName) { return "." + targetName + "."; }

bool isTemporaryName(std::string_view name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix))
        return false;
    return name.substr(prefix.size()).find_first_not_of(kNameCharacters) == std::string_view::npos;
}

std::string randomName(const std::string& prefix)
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
    std::string name = prefix;
    for (std::size_t i = 0; i < kRandomPart; ++i)
        name += kNameCharacters[pick(generator)];
    return name;
}

bool isStale(const struct stat& status)
{
    const auto written = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written > kStaleAfter;
}

}  // namespace

TemporaryFile::TemporaryFile(const FileDescriptor& folder, const std::string& targetName, mode_t mode)
    : folder_(folder.get())
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts && !file_.isOpen(); ++attempt) {
        name_ = randomName(prefixOf(targetName));
        file_ = FileDescriptor(
            ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file_.isOpen() && errno != EEXIST)
            break;
    }
    created_ = file_.isOpen();
}

TemporaryFile::~TemporaryFile()
{
    if (created_ && !renamed_)
        ::unlinkat(folder_, name_.c_str(), 0);
}

bool TemporaryFile::renameTo(const std::string& targetName)
{
    renamed_ = ::renameat(folder_, name_.c_str(), folder_, targetName.c_str()) == 0;
    return renamed_;
}

int TemporaryFile::linkTo(const std::string& targetName)
{
    return ::linkat(folder_, name_.c_str(), folder_, targetName.c_str(), 0) == 0 ? 0 : errno;
}

void removeStaleTemporaryFiles(const FileDescriptor& folder, const std::string& targetName)
{
    // Cleaning up is a courtesy: a folder that may not be listed is left as it is.
    const int listing = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const std::string prefix = prefixOf(targetName);
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status;
        if (isTemporaryName(entry->d_name, prefix)
            && ::fstatat(listing, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && isStale(status))
            ::unlinkat(listing, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace hopfield
