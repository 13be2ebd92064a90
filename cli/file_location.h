#pragma once

#include "samples/sample_file_error.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield::cli {

// A message about a file as compilers give one: "FILE:LINE: message", or
// "FILE: message" without a line.
std::string located(std::string_view fileName, std::optional<int> line, std::string_view message);

// A file that failed to load. what() is the window's report of the error,
// located in the file, unless the report names the file already, as
// "Cannot open file FILE." does.
class FileLoadError : public std::runtime_error {
public:
    FileLoadError(const std::string& fileName, const SampleFileError& error);
};

// Runs load; a SampleFileError from it leaves as a FileLoadError about fileName.
template<typename Load>
decltype(auto) loadingFrom(const std::string& fileName, Load&& load)
{
    try {
        return load();
    } catch (const SampleFileError& error) {
        throw FileLoadError(fileName, error);
    }
}

}  // namespace hopfield::cli
