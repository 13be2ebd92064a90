#pragma once

#include "samples/line_splitter.h"

#include <cstddef>
#include <string>

namespace hopfield {

// The first wantedLines lines of a file, cut as LineSplitter cuts them; the
// rest of the file is never read. Throws SampleFileError: "Cannot open file"
// for anything but a readable regular file, and LineSplitter's error for a
// line too long.
Lines readFirstLines(const std::string& fileName, std::size_t wantedLines);

}  // namespace hopfield
