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

}  // namespace hopfield
