#pragma once

#include "files/file_descriptor.h"

#include <sys/types.h>

#include <string>

namespace hopfield {

// The file that a save writes before it takes the target's name: hidden,
// beside the target, named "." + the target's name + "." + the writing
// process's id + "." + six letters or digits. It is removed with its owner
// unless it was renamed.
class TemporaryFile {
public:
    // Made with the given permissions, less the umask; check isOpen().
    TemporaryFile(const FileDescriptor& folder, const std::string& targetName, mode_t mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    // Why the file could not be made: the error of the call that failed.
    int openError() const { return openError_; }
    int fd() const { return file_.get(); }
    bool close() { return file_.close(); }
    // Each gives 0, or the error. Renaming replaces whatever has the name;
    // linking, as link() does, gives the file a second name only where none is.
    int renameTo(const std::string& targetName);
    int linkTo(const std::string& targetName);

private:
    int folder_;
    std::string name_;
    FileDescriptor file_;
    int openError_ = 0;
    bool created_ = false;
    bool renamed_ = false;
};

// Removes the temporary files of targetName in folder that a save left when it
// was killed: regular files of this user whose writer no longer runs, and
// those of the older names without a process id that have not been written to
// for longer than any save takes. Links and other users' files are never touched.
void removeStaleTemporaryFiles(const FileDescriptor& folder, const std::string& targetName);

}  // namespace hopfield
