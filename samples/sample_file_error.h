#pragma once

#include "files/file_error.h"

#include <string>
#include <string_view>

namespace hopfield {

// A failed load or save of the sample file: the file errors, and those of its
// content.
using SampleFileError = FileError;

SampleFileError listIndexOutOfBounds(int index);
SampleFileError notAValidInteger(std::string_view cellText, int line);

// A cell text (single-byte Cyrillic) as a message shows it: in UTF-8, and a
// text too long to read at a glance cut in the middle with "…".
std::string cellTextForMessage(std::string_view cellText);

}  // namespace hopfield
