#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hopfield {

// The first wantedLines lines of a file, cut as LineSplitter cuts them; the
// rest of the file is never read. Throws SampleFileError "Cannot open file"
// for a file that is missing, unreadable or a folder.
std::vector<std::string> readFirstLines(const std::string& fileName, std::size_t wantedLines);

}  // namespace hopfield
