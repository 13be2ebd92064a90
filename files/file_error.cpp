#include "files/file_error.h"

namespace hopfield {

FileError cannotOpenFile(std::string_view fileName) { return FileError("Cannot open file " + std::string(fileName)); }

FileError cannotCreateFile(std::string_view fileName)
{
    return FileError("Cannot create file " + std::string(fileName));
}

FileError lineTooLong(int line, std::size_t maxLength)
{
    return FileError("Line " + std::to_string(line) + " is too long (over " + std::to_string(maxLength) + " bytes)",
                     line);
}

FileError streamWriteError() { return FileError("Stream write error"); }

FileError streamReadError() { return FileError("Stream read error"); }

}  // namespace hopfield
