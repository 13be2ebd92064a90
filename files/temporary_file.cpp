#include "files/temporary_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <string_view>

namespace hopfield {
namespace {

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kRandomPart = 6;
// A save takes milliseconds; one that has not written for this long is dead.
constexpr auto kStaleAfter = std::chrono::minutes(5);

std::string prefixOf(const std::string& targetName) { return "." + targetName + "."; }

bool isRandomPart(std::string_view part)
{
    return part.size() == kRandomPart && part.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

// A process id as a name holds it: decimal, without leading zeros, above 0.
std::optional<pid_t> processIdOf(std::string_view digits)
{
    if (digits.empty() || digits.size() > 9 || digits.front() == '0'
        || digits.find_first_not_of(kDigits) != std::string_view::npos)
        return std::nullopt;
    pid_t pid = 0;
    for (char digit : digits)
        pid = pid * 10 + (digit - '0');
    return pid;
}

// The writer that a temporary file's name names: none for a name of another
// pattern, else the writing process's id, or 0 for the older names without one.
std::optional<pid_t> writerNamedIn(std::string_view name, const std::string& prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    if (isRandomPart(name))
        return 0;
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || !isRandomPart(name.substr(dot + 1)))
        return std::nullopt;
    return processIdOf(name.substr(0, dot));
}

std::string randomName(const std::string& prefix)
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
    std::string name = prefix + std::to_string(::getpid()) + ".";
    for (std::size_t i = 0; i < kRandomPart; ++i)
        name += kNameCharacters[pick(generator)];
    return name;
}

bool isStale(const struct stat& status)
{
    const auto written = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written > kStaleAfter;
}

// Only ESRCH says that no process has the id; EPERM is someone else's live one.
bool processIsGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

bool isLeftOver(pid_t writer, const struct stat& status)
{
    return writer == 0 ? isStale(status) : processIsGone(writer);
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
        if (!file_.isOpen()) {
            openError_ = errno;
            if (openError_ != EEXIST)
                break;
        }
    }
    created_ = file_.isOpen();
}

TemporaryFile::~TemporaryFile()
{
    if (created_ && !renamed_)
        ::unlinkat(folder_, name_.c_str(), 0);
}

int TemporaryFile::renameTo(const std::string& targetName)
{
    renamed_ = ::renameat(folder_, name_.c_str(), folder_, targetName.c_str()) == 0;
    return renamed_ ? 0 : errno;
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
        const auto writer = writerNamedIn(entry->d_name, prefix);
        struct stat status;
        if (writer && ::fstatat(listing, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && isLeftOver(*writer, status))
            ::unlinkat(listing, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace hopfield
