#include "samples/sample_file_error.h"

#include "samples/windows1251.h"

namespace hopfield {

SampleFileError cannotOpenFile(std::string_view fileName)
{
    return SampleFileError("Cannot open file " + std::string(fileName));
}

SampleFileError listIndexOutOfBounds(int index)
{
    return SampleFileError("List index out of bounds (" + std::to_string(index) + ")");
}

SampleFileError notAValidInteger(std::string_view cellText)
{
    // Cell texts are the file's own bytes, single-byte Cyrillic text.
    std::string message = "'";
    message += windows1251ToUtf8(cellText);
    message += "' is not a valid integer value";
    return SampleFileError(message);
}

SampleFileError cannotCreateFile(std::string_view fileName)
{
    return SampleFileError("Cannot create file " + std::string(fileName));
}

SampleFileError streamWriteError() { return SampleFileError("Stream write error"); }

SampleFileError streamReadError() { return SampleFileError("Stream read error"); }

}  // namespace hopfield
