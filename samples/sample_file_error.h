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

// A text from the file as a report shows it: each byte as show shows it, and
// a text too long to read at a glance cut in the middle with "…".
std::string shortenedText(std::string_view text, std::string (*show)(std::string_view));

// A cell text (single-byte Cyrillic) as a message shows it: in UTF-8, shortened.
std::string cellTextForMessage(std::string_view cellText);

}  // namespace hopfield
