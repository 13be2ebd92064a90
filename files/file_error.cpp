/*
 * Builds the FileErrors that readers and writers throw: the free functions word the message, and
 * the members add details to it. Each member returns the error itself, so details can be chained
 * within a throw expression.
 */
#include "files/file_error.h"

#include "files/standard_stream.h"

#include <filesystem>
#include <system_error>

namespace hopfield {

FileError& FileError::quoting(std::string_view text)
{
    quotedText_ = std::string(text);
    return *this;
}

FileError& FileError::endedByNulByteIn(std::optional<int> line)
{
    nulByteLine_ = line;
    return *this;
}

FileError& FileError::because(std::string_view refusal)
{
    refusal_ = std::string(refusal);
    return *this;
}

FileError& FileError::about(const std::string& fileName)
{
    // The first name stays, so with nested aboutFile calls the innermost file is the one reported.
    // An empty path counts as no name yet.
    if (path_.empty())
        path_ = absolutePathOf(fileName);
    return *this;
}

std::string absolutePathOf(const std::string& fileName)
{
    if (fileName == kStandardStreamName)
        return {};
    // With an error_code a failed lookup gives an empty path instead of an exception that would
    // displace the FileError being completed.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(fileName, error);
    return error ? std::string() : path.string();
}

FileError cannotOpenFile(std::string_view fileName, int systemError)
{
    return FileError("Cannot open file " + std::string(fileName), std::nullopt, systemError);
}

FileError cannotCreateFile(std::string_view fileName, int systemError)
{
    return FileError("Cannot create file " + std::string(fileName), std::nullopt, systemError);
}

FileError streamWriteError(int systemError) { return FileError("Stream write error", std::nullopt, systemError); }

FileError streamReadError(int systemError) { return FileError("Stream read error", std::nullopt, systemError); }

FileError lineTooLong(int line, std::size_t maxLength)
{
    return FileError("Line " + std::to_string(line) + " is too long (over " + std::to_string(maxLength) + " bytes)",
                     line);
}

}  // namespace hopfield
