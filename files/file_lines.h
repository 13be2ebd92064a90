#pragma once

#include "files/line_splitter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hopfield {

// The file name by which a user means standard input, or standard output
// where a file is written.
inline constexpr std::string_view kStandardStreamName = "-";

// The first wantedLines lines of a file, or of standard input when the name
// is kStandardStreamName, cut as LineSplitter cuts them; the rest of the file
// is never read. Throws FileError: "Cannot open file" for anything but
// a readable regular file or standard input, and LineSplitter's error for a
// line too long.
Lines readFirstLines(const std::string& fileName, std::size_t wantedLines);

}  // namespace hopfield
