#pragma once

#include "files/file_descriptor.h"

#include <sys/stat.h>

#include <optional>
#include <string>

namespace hopfield {

// Where a save puts its file: the folder, held open so that it stays the same
// folder however its path changes meanwhile, and the name within it.
struct SaveDestination {
    FileDescriptor folder;
    std::string name;
    // The regular file that the name holds now; none when the save makes it.
    std::optional<struct stat> existing;
};

// What a save does with a symbolic link at its name.
enum class Links {
    // The kernel follows it, with its own rules (fs.protected_symlinks among
    // them), and the regular file it reaches is the one replaced.
    FollowToRegularFile,
    // Refused: a file that the program keeps for itself is written only where it is.
    Refuse,
};

// Both throw FileError "Cannot create file", with the system's reason or the
// kind of file refused.

// The folder that holds fileName, opened only as a place to make files in,
// and the name within it, with nothing said of what the name holds.
SaveDestination placeOf(const std::string& fileName);

// The destination of a save to fileName. Refuses anything that a save must
// not replace: a folder, a device node, a FIFO, a socket, a dangling or
// looping link, a link that the kernel refuses to follow, and with
// Links::Refuse any link.
SaveDestination saveDestination(const std::string& fileName, Links links);

// The kind of file that mode names, as a refusal says it: "a FIFO (named pipe)".
const char* kindOfFile(mode_t mode);

}  // namespace hopfield
