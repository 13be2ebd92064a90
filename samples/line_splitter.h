#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield {

// Lines kept end to end in one buffer.
class Lines {
public:
    std::size_t size() const { return ends_.size(); }
    bool operator==(const Lines&) const = default;
    std::string_view operator[](std::size_t index) const
    {
        const std::size_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_).substr(start, ends_[index] - start);
    }

private:
    friend class LineSplitter;
    std::string text_;
    std::vector<std::size_t> ends_;
};

// The longest line a reader keeps. The program's own rows are at most 23
// bytes and eight 32-bit numbers in decimal take 95, so this is far above any
// sample file; yet 64 lines of it are only 4 MiB, which bounds a load's memory
// whatever the file holds.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

// Cuts content fed in pieces into lines: a line ends at CR, LF or CR LF, the
// first NUL ends the content, and nothing past the wanted number of lines is
// kept, so memory stays bounded by the lines kept.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t wantedLines, std::size_t maxLineLength = kMaxLineLength);

    // Takes the next piece of content; false once no more is wanted. Throws
    // SampleFileError, naming the line, when a wanted line grows longer than
    // the longest kept.
    bool feed(std::string_view piece);
    // Ends the content: a last line without a line end is still a line.
    Lines finish();

private:
    bool done() const { return ended_ || lines_.size() >= wanted_; }
    void endLine();

    std::size_t wanted_;
    std::size_t maxLineLength_;
    Lines lines_;
    std::size_t lineStart_ = 0;
    bool lineStarted_ = false;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

}  // namespace hopfield
