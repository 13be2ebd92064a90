#pragma once

#include "files/line_splitter.h"
#include "network/plane_store.h"

#include <stdexcept>
#include <string>

namespace hopfield::cli {

// A cell of the drawing that is not 1 or -1; what() names it, rows and
// columns counted from 1.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The drawing for the state plane: the first eight lines of the file are its
// rows 0 to 7, read by the sample file's rules, or, when the file starts with
// '#' or '.', a picture as recall prints it, eight of those characters a row.
// Throws SampleFileError when the file cannot be read, PatternError at the
// first cell, row by row, that is not 1 or -1, or not '#' or '.'.
Plane loadPattern(const std::string& fileName);

// The same from lines already read; fileName is only for the message.
Plane patternFromLines(const Lines& lines, const std::string& fileName);

}  // namespace hopfield::cli
