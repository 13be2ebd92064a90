#include "files/atomic_file.h"

#include "files/file_error.h"
#include "files/save_destination.h"
#include "files/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace hopfield {
namespace {

// None once the whole content is written; else the error of the write that
// failed, 0 for a write that wrote nothing without one.
std::optional<int> writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : 0;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// 0 when the save may replace what the destination holds, or why not. A file
// without write bits is read-only even to a user whom access() lets through.
int refusalToReplace(const SaveDestination& destination)
{
    if (!destination.existing)
        return 0;
    if (::faccessat(destination.folder.get(), destination.name.c_str(), W_OK, 0) != 0)
        return errno;
    return (destination.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? 0 : EACCES;
}

// Gives the new file the old one's owner, group and permissions, as far as the
// process may: root keeps both, another user the group where they belong to
// it. A set-user or set-group bit is kept only with the owner or group it was
// for. 0, or the error of the change that failed.
int takeOverAttributes(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        mode &= ~S_ISUID;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            mode &= ~S_ISGID;
    }
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// The whole content, on the disk, before the file gets its name; a file
// system that says it took more or less than was written is not believed.
void writeWhole(TemporaryFile& temporary, std::string_view content)
{
    if (const auto error = writeAll(temporary.fd(), content))
        throw *error == 0 ? streamWriteError().because("the file system took none of the bytes written")
                          : streamWriteError(*error);
    if (::fsync(temporary.fd()) != 0)
        throw streamWriteError(errno);
    struct stat written;
    if (::fstat(temporary.fd(), &written) != 0)
        throw streamWriteError(errno);
    if (static_cast<std::uintmax_t>(written.st_size) != content.size())
        throw streamWriteError().because("the file holds " + std::to_string(written.st_size) + " bytes of "
                                         + std::to_string(content.size()) + " written");
    if (!temporary.close())
        throw streamWriteError(errno);
}

void syncFolder(const FileDescriptor& folder)
{
    const FileDescriptor opened(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen())
        ::fsync(opened.get());
}

void replace(const std::string& fileName, std::string_view content, Links links)
{
    const SaveDestination destination = saveDestination(fileName, links);
    if (const int refusal = refusalToReplace(destination))
        throw cannotCreateFile(fileName, refusal);
    removeStaleTemporaryFiles(destination.folder, destination.name);

    // A new file gets what the folder gives any file made in it (the umask or
    // a default ACL); a replaced one takes over the old file's.
    const auto& existing = destination.existing;
    TemporaryFile temporary(destination.folder, destination.name, existing ? S_IRUSR | S_IWUSR : 0666);
    if (!temporary.isOpen())
        throw cannotCreateFile(fileName, temporary.openError());
    if (const int error = existing ? takeOverAttributes(temporary.fd(), *existing) : 0)
        throw cannotCreateFile(fileName, error);

    writeWhole(temporary, content);
    if (const int error = temporary.renameTo(destination.name))
        throw cannotCreateFile(fileName, error);
    syncFolder(destination.folder);
}

bool create(const std::string& fileName, std::string_view content)
{
    const SaveDestination place = placeOf(fileName);
    const FileDescriptor& folder = place.folder;
    const std::string& name = place.name;
    removeStaleTemporaryFiles(folder, name);

    TemporaryFile temporary(folder, name, 0666);
    if (!temporary.isOpen())
        throw cannotCreateFile(fileName, temporary.openError());
    writeWhole(temporary, content);
    // link() refuses a name that is taken, whatever holds it; the temporary
    // name goes with the object.
    const int error = temporary.linkTo(name);
    if (error == EEXIST)
        return false;
    if (error != 0)
        throw cannotCreateFile(fileName, error);
    syncFolder(folder);
    return true;
}

}  // namespace

void replaceFileAtomically(const std::string& fileName, std::string_view content, Links links)
{
    aboutFile(fileName, [&] { replace(fileName, content, links); });
}

bool createFileAtomically(const std::string& fileName, std::string_view content)
{
    return aboutFile(fileName, [&] { return create(fileName, content); });
}

}  // namespace hopfield
