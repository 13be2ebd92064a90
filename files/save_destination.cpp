#include "files/save_destination.h"

#include "files/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace hopfield {
namespace {

namespace fs = std::filesystem;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

FileError refused(const std::string& fileName, const std::string& why)
{
    return cannotCreateFile(fileName).because(why);
}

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
fs::path linkedRegularFile(const std::string& fileName, const SaveDestination& link, struct stat& status)
{
    const FileDescriptor file(::openat(link.folder.get(), link.name.c_str(), O_PATH | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT)
            throw refused(fileName, "the symbolic link leads to no file");
        throw cannotCreateFile(fileName, errno);
    }
    if (::fstat(file.get(), &status) != 0)
        throw cannotCreateFile(fileName, errno);
    if (!S_ISREG(status.st_mode))
        throw refused(fileName,
                      std::string("the symbolic link leads to ") + kindOfFile(status.st_mode) + ", not a regular file");
    const auto path = pathOf(file);
    if (!path)
        throw refused(fileName, "the file that the symbolic link leads to has no path");
    return *path;
}

}  // namespace

const char* kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return S_ISREG(mode) ? "a regular file" : "a file of an unknown kind";
}

SaveDestination placeOf(const std::string& fileName)
{
    const fs::path path = fileName;
    if (!path.has_filename())
        throw refused(fileName, "the name ends in a folder, not in a file");
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        throw cannotCreateFile(fileName, errno);
    return SaveDestination{std::move(folder), path.filename().string(), std::nullopt};
}

SaveDestination saveDestination(const std::string& fileName, Links links)
{
    auto destination = placeOf(fileName);
    // Looked at through the held folder, the name cannot change folders meanwhile.
    struct stat status;
    if (::fstatat(destination.folder.get(), destination.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            throw cannotCreateFile(fileName, errno);
        return destination;
    }
    if (S_ISREG(status.st_mode)) {
        destination.existing = status;
        return destination;
    }
    if (!S_ISLNK(status.st_mode) || links == Links::Refuse)
        throw refused(fileName, std::string(kindOfFile(status.st_mode)) + " has that name, not a regular file");

    // A link: the file it leads to is replaced, in the folder that holds it,
    // which must still hold that file under its name.
    const fs::path linked = linkedRegularFile(fileName, destination, status);
    auto target = placeOf(linked.string());
    struct stat now;
    if (::fstatat(target.folder.get(), target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, status))
        throw refused(fileName, "the file that the symbolic link leads to changed meanwhile");
    target.existing = status;
    return target;
}

}  // namespace hopfield
