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

// Both give, where they give none, the reason: the error of the call that
// failed, or 0 where the name is refused by the rules below.

// The folder that holds fileName, opened only as a place to make files in,
// and the name within it, with nothing said of what the name holds; none when
// fileName names no file or its folder cannot be opened.
std::optional<SaveDestination> placeOf(const std::string& fileName, int& reason);

// The destination of a save to fileName. A symbolic link is followed by the
// kernel, with its own rules (fs.protected_symlinks among them), and the file
// it reaches is the one replaced. None for anything that a save must not
// replace: a folder, a device node, a FIFO, a socket, a dangling link, or a
// link that the kernel refuses to follow.
std::optional<SaveDestination> saveDestination(const std::string& fileName, int& reason);

}  // namespace hopfield
