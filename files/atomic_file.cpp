#include "files/atomic_file.h"

#include "files/file_error.h"
#include "files/save_destination.h"
#include "files/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hopfield {
namespace {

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

// A file without write bits is read-only even to a user whom access() lets through.
bool mayReplace(const SaveDestination& destination)
{
    return !destination.existing
        || (::faccessat(destination.folder.get(), destination.name.c_str(), W_OK, 0) == 0
            && (destination.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0);
}

// Gives the new file the old one's owner, group and permissions, as far as the
// process may: root keeps both, another user the group where they belong to
// it. A set-user or set-group bit is kept only with the owner or group it was for.
bool takeOverAttributes(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        mode &= ~S_ISUID;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            mode &= ~S_ISGID;
    }
    return ::fchmod(fd, mode) == 0;
}

// The whole content, on the disk, before the file gets its name.
void writeWhole(TemporaryFile& temporary, std::string_view content)
{
    if (!writeAll(temporary.fd(), content) || ::fsync(temporary.fd()) != 0 || !temporary.close())
        throw streamWriteError();
}

void syncFolder(const FileDescriptor& folder)
{
    const FileDescriptor opened(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen())
        ::fsync(opened.get());
}

}  // namespace

void replaceFileAtomically(const std::string& fileName, std::string_view content)
{
    const auto destination = saveDestination(fileName);
    if (!destination || !mayReplace(*destination))
        throw cannotCreateFile(fileName);
    removeStaleTemporaryFiles(destination->folder, destination->name);

    // A new file gets what the folder gives any file made in it (the umask or
    // a default ACL); a replaced one takes over the old file's.
    const auto& existing = destination->existing;
    TemporaryFile temporary(destination->folder, destination->name, existing ? S_IRUSR | S_IWUSR : 0666);
    if (!temporary.isOpen() || (existing && !takeOverAttributes(temporary.fd(), *existing)))
        throw cannotCreateFile(fileName);

    writeWhole(temporary, content);
    if (!temporary.renameTo(destination->name))
        throw cannotCreateFile(fileName);
    syncFolder(destination->folder);
}

bool createFileAtomically(const std::string& fileName, std::string_view content)
{
    const auto place = placeOf(fileName);
    if (!place)
        throw cannotCreateFile(fileName);
    const FileDescriptor& folder = place->folder;
    const std::string& name = place->name;
    removeStaleTemporaryFiles(folder, name);

    TemporaryFile temporary(folder, name, 0666);
    if (!temporary.isOpen())
        throw cannotCreateFile(fileName);
    writeWhole(temporary, content);
    // link() refuses a name that is taken, whatever holds it; the temporary
    // name goes with the object.
    const int error = temporary.linkTo(name);
    if (error == EEXIST)
        return false;
    if (error != 0)
        throw cannotCreateFile(fileName);
    syncFolder(folder);
    return true;
}

}  // namespace hopfield
