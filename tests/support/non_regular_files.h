#pragma once

#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace hopfield::testing_support {

// Files that are not regular files, for tests of what a reader or a save
// refuses. Each returns whether it could make the file.

inline bool makeFifo(const std::string& name) { return ::mkfifo(name.c_str(), 0600) == 0; }

// A socket file stays behind when the socket that made it is closed.
inline bool makeSocket(const std::string& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof(address.sun_path))
        return false;
    name.copy(address.sun_path, name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A node of the null device (character device 1, 3); only root may make one.
inline bool makeNullDevice(const std::string& name)
{
    return ::mknod(name.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

inline bool runningAsRoot() { return ::geteuid() == 0; }

// What kind of file the name itself is, without following a link.
inline std::filesystem::file_type typeOf(const std::string& name)
{
    return std::filesystem::symlink_status(name).type();
}

}  // namespace hopfield::testing_support
