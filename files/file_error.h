#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield {

// A failed read or write of a file. what() is the message in UTF-8, the text
// that the error report shows; the rest is what the reader or writer knew of
// why, for a report that says more.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::optional<int> line = std::nullopt, int systemError = 0)
        : std::runtime_error(message)
        , line_(line)
        , systemError_(systemError)
    {
    }

    // The line of the file that the error is about, counted from 1; none when
    // the error is about the file as a whole. The message itself never names it,
    // so that the window's report stays as it is.
    std::optional<int> line() const { return line_; }
    // The operating system's error number (errno) of the call that failed; 0
    // when no call failed, as when the content is at fault.
    int systemError() const { return systemError_; }
    // The file's absolute path; empty when the file has none, as standard input.
    const std::string& path() const { return path_; }
    // The text of the file that the message quotes, byte for byte as the file
    // holds it; none when the message quotes none.
    const std::optional<std::string>& quotedText() const { return quotedText_; }
    // The line in which a NUL byte ended the content, when that made the file
    // too short.
    std::optional<int> nulByteLine() const { return nulByteLine_; }
    // Why, in words, where no call failed but the file was refused: "a FIFO
    // (named pipe) has that name, not a regular file". Empty otherwise.
    const std::string& refusal() const { return refusal_; }

    FileError& quoting(std::string_view text);
    FileError& endedByNulByteIn(std::optional<int> line);
    FileError& because(std::string_view refusal);
    // Names the file, unless the error names one already.
    FileError& about(const std::string& fileName);

private:
    std::optional<int> line_;
    int systemError_;
    std::string path_;
    std::optional<std::string> quotedText_;
    std::optional<int> nulByteLine_;
    std::string refusal_;
};

// The absolute path of fileName, as the current folder makes it; empty for
// the name of standard input.
std::string absolutePathOf(const std::string& fileName);

// Runs work; a FileError from it leaves naming fileName, unless it names a
// file already.
template<typename Work>
decltype(auto) aboutFile(const std::string& fileName, Work&& work)
{
    try {
        return work();
    } catch (FileError& error) {
        error.about(fileName);
        throw;
    }
}

// Each with the error number of the call that failed, where one did.
FileError cannotOpenFile(std::string_view fileName, int systemError = 0);
FileError cannotCreateFile(std::string_view fileName, int systemError = 0);
FileError streamWriteError(int systemError = 0);
FileError streamReadError(int systemError = 0);

FileError lineTooLong(int line, std::size_t maxLength);

}  // namespace hopfield
