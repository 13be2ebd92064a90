#pragma once

#include "files/file_error.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hopfield {

// Where the commands with the fixed file name keep the sample file: the
// current folder, or no folder at all when the one meant for the samples could
// not be used. Then those commands refuse with the reason, so that the
// program never falls back on whatever folder it was started in; a command
// given a path of its own does not ask.
class SampleFolder {
public:
    // The current folder.
    SampleFolder() = default;
    // No folder; unusable says which one failed and why.
    explicit SampleFolder(FileError unusable)
        : unusable_(std::move(unusable))
    {
    }

    bool bound() const { return !unusable_; }
    // The sample file's name in the folder; throws the reason when there is none.
    std::string sampleFile() const;

private:
    std::optional<FileError> unusable_;
};

// The application's folder under the user's data home, as the XDG base
// directories have it: $XDG_DATA_HOME when that is an absolute path (a relative
// one does not count), otherwise $HOME/.local/share when HOME is an absolute
// path. Throws the FileError that says why there is none, so that nothing is
// ever made below "/" or the current folder for want of a home.
std::string userDataFolder(std::string_view application, const char* xdgDataHome, const char* home);

// Makes folder with its parents where missing and makes it the current folder;
// when either fails, the current folder stays as it was and the result binds
// no folder.
SampleFolder enterSampleFolder(const std::string& folder);

}  // namespace hopfield
