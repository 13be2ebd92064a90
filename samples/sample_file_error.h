#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield {

// A failed load or save; what() is the message in UTF-8.
class SampleFileError : public std::runtime_error {
public:
    explicit SampleFileError(const std::string& message, std::optional<int> line = std::nullopt)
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

SampleFileError cannotOpenFile(std::string_view fileName);
SampleFileError listIndexOutOfBounds(int index);
SampleFileError notAValidInteger(std::string_view cellText, int line);
SampleFileError lineTooLong(int line, std::size_t maxLength);
SampleFileError cannotCreateFile(std::string_view fileName);
SampleFileError streamWriteError();
SampleFileError streamReadError();

// A cell text (single-byte Cyrillic) as a message shows it: in UTF-8, and a
// text too long to read at a glance cut in the middle with "…".
std::string cellTextForMessage(std::string_view cellText);

}  // namespace hopfield
