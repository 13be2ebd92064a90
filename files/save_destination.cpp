#include "files/save_destination.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace hopfield {
namespace {

namespace fs = std::filesystem;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The path of the file that a descriptor holds, as the kernel reached it.
std::optional<fs::path> pathOf(const FileDescriptor& file)
{
    std::array<char, 4096> target;
    const std::string link = "/proc/self/fd/" + std::to_string(file.get());
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size() || target[0] != '/')
        return std::nullopt;
    return fs::path(std::string(target.data(), static_cast<std::size_t>(length)));
}

// The regular file that the link `name` in `folder` leads to, opened only as
// a place, so that nothing of a device's is run; the kernel refuses what it
// would refuse to any other program.
std::optional<fs::path> linkedRegularFile(const FileDescriptor& folder, const std::string& name, struct stat& status)
{
    const FileDescriptor file(::openat(folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return pathOf(file);
}

}  // namespace

std::optional<SaveDestination> placeOf(const std::string& fileName, int& reason)
{
    reason = 0;
    const fs::path path = fileName;
    if (!path.has_filename())
        return std::nullopt;
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        reason = errno;
        return std::nullopt;
    }
    return SaveDestination{std::move(folder), path.filename().string(), std::nullopt};
}

std::optional<SaveDestination> saveDestination(const std::string& fileName, int& reason)
{
    auto destination = placeOf(fileName, reason);
    if (!destination)
        return std::nullopt;
    // Looked at through the held folder, the name cannot change folders meanwhile.
    struct stat status;
    if (::fstatat(destination->folder.get(), destination->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            reason = errno;
            return std::nullopt;
        }
        return destination;
    }
    if (S_ISREG(status.st_mode)) {
        destination->existing = status;
        return destination;
    }
    if (!S_ISLNK(status.st_mode))
        return std::nullopt;

    // A link: the file it leads to is replaced, in the folder that holds it,
    // which must still hold that file under its name.
    const auto linked = linkedRegularFile(destination->folder, destination->name, status);
    if (!linked)
        return std::nullopt;
    auto target = placeOf(linked->string(), reason);
    struct stat now;
    if (!target || ::fstatat(target->folder.get(), target->name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0
        || !sameFile(now, status))
        return std::nullopt;
    target->existing = status;
    return target;
}

}  // namespace hopfield
