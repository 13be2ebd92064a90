#pragma once

#include "files/line_splitter.h"
#include "files/standard_stream.h"

#include <cstddef>
#include <string>

namespace hopfield {

// The first wantedLines lines of a file, or of standard input when the name
// is kStandardStreamName, cut as LineSplitter cuts them; the rest of the file
// is never read. Throws FileError: "Cannot open file" for anything but
// a readable regular file or standard input, and LineSplitter's error for a
// line longer than maxLineLength.
Lines readFirstLines(const std::string& fileName, std::size_t wantedLines, std::size_t maxLineLength = kMaxLineLength);

}  // namespace hopfield
