#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield {

// A failed read or write of a file; what() is the message in UTF-8.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::optional<int> line = std::nullopt)
        : std::runtime_error(message)
        , line_(line)
    {
    }

    // The line of the file that the error is about, counted from 1; none when
    // the error is about the file as a whole. The message itself never names it,
    // so that the window's report stays as it is.
    std::optional<int> line() const { return line_; }

private:
    std::optional<int> line_;
};

FileError cannotOpenFile(std::string_view fileName);
FileError cannotCreateFile(std::string_view fileName);
FileError lineTooLong(int line, std::size_t maxLength);
FileError streamWriteError();
FileError streamReadError();

}  // namespace hopfield
