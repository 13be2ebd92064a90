#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield {

// A failed load or save; what() is the message in UTF-8.
class SampleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SampleFileError cannotOpenFile(std::string_view fileName);
SampleFileError listIndexOutOfBounds(int index);
SampleFileError notAValidInteger(std::string_view cellText);
SampleFileError cannotCreateFile(std::string_view fileName);
SampleFileError streamWriteError();
SampleFileError streamReadError();

// The standard error report's text: a full stop is added when the last
// character sorts after ".".
std::string reportText(std::string_view message);

}  // namespace hopfield
