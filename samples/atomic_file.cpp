/*
 * Writes a whole file so that its name leads either to the old content or to the full new one.
 * Both public functions fill a temporary file in the target's folder, flush and close it, and only
 * then give it the target's name. Replacing does this with rename(), which overwrites; creating
 * uses link(), which fails when the name is taken. A throw on the way runs the TemporaryFile
 * destructor, which takes the unfinished file away.
 */
#include "samples/atomic_file.h"

#include "samples/sample_file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace hopfield {
namespace {

namespace fs = std::filesystem;

// Ends a loop of links, such as a to b to a, which would otherwise be followed for ever.
constexpr int kMaxLinkHops = 40;

// The file that a chain of symbolic links ends at, which need not exist yet.
std::optional<fs::path> linkTarget(const fs::path& name)
{
    fs::path path = name;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        // A relative link counts from the folder that holds it: /a/b pointing to c/d leads to
        // /a/c/d.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

mode_t newFileMode()
{
    // The mask can be read only by setting it, so the old one goes back at once. A mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A hidden name beside the target, with the six places that mkstemp fills in.
std::string temporaryNamePattern(const fs::path& target)
{
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    return (target.parent_path() / name).string();
}

class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
        : path_(temporaryNamePattern(target))
        , fd_(::mkstemp(path_.data()))
    {
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool close()
    {
        const int fd = fd_;
        // Cleared first, so that the destructor does not close the same number again, even when
        // close() fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }
    bool renameTo(const fs::path& target)
    {
        kept_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return kept_;
    }
    // A second name for the file, which link() refuses to give when taken;
    // the temporary name itself goes with the object.
    int linkTo(const fs::path& target) { return ::link(path_.c_str(), target.c_str()) == 0 ? 0 : errno; }

private:
    // Must stay declared before fd_: mkstemp() writes the final name into it while fd_ is being
    // initialised.
    std::string path_;
    int fd_;
    bool kept_ = false;
};

// Makes the new directory entry durable, as fsync() on the file need not cover it. Errors are
// ignored: the file already has its name.
void syncFolder(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void replaceFileAtomically(const std::string& fileName, std::string_view content)
{
    // rename() would replace a symbolic link itself, so the file at its end is replaced instead.
    const auto target = linkTarget(fileName);
    if (!target)
        throw cannotCreateFile(fileName);

    struct stat existing;
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    // A file without write bits is read-only even to a user whom access() lets through.
    if (exists
        && (S_ISDIR(existing.st_mode) || ::access(target->c_str(), W_OK) != 0
            || (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        throw cannotCreateFile(fileName);

    TemporaryFile temporary(*target);
    if (!temporary.isOpen())
        throw cannotCreateFile(fileName);
    // mkstemp() gives access to the owner alone, so the mode is set before the file gets its name.
    const mode_t mode = exists ? existing.st_mode & 07777 : newFileMode();
    if (::fchmod(temporary.fd(), mode) != 0)
        throw cannotCreateFile(fileName);

    if (!writeAll(temporary.fd(), content) || ::fsync(temporary.fd()) != 0 || !temporary.close())
        throw streamWriteError();
    if (!temporary.renameTo(*target))
        throw cannotCreateFile(fileName);
    syncFolder(*target);
}

bool createFileAtomically(const std::string& fileName, std::string_view content)
{
    const fs::path target(fileName);
    TemporaryFile temporary(target);
    if (!temporary.isOpen() || ::fchmod(temporary.fd(), newFileMode()) != 0)
        throw cannotCreateFile(fileName);
    if (!writeAll(temporary.fd(), content) || ::fsync(temporary.fd()) != 0 || !temporary.close())
        throw streamWriteError();
    const int error = temporary.linkTo(target);
    if (error == EEXIST)
        return false;
    if (error != 0)
        throw cannotCreateFile(fileName);
    syncFolder(target);
    return true;
}

}  // namespace hopfield
