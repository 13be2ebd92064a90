#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hopfield {

// Lines kept in one buffer as the content held them, line ends included, so
// that a piece of content is copied in one go.
class Lines {
public:
    std::size_t size() const { return bounds_.size(); }
    std::string_view operator[](std::size_t index) const
    {
        const auto [start, end] = bounds_[index];
        return std::string_view(text_).substr(start, end - start);
    }
    // The line, counted from 1, in which a NUL byte ended the content; none
    // when the content ended otherwise.
    std::optional<int> nulByteLine() const { return nulByteLine_; }
    bool operator==(const Lines& other) const
    {
        if (size() != other.size())
            return false;
        for (std::size_t index = 0; index < size(); ++index)
            if ((*this)[index] != other[index])
                return false;
        return true;
    }

private:
    friend class LineSplitter;
    std::string text_;
    // Where each line starts and ends in text_.
    std::vector<std::pair<std::size_t, std::size_t>> bounds_;
    std::optional<int> nulByteLine_;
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
    // FileError, naming the line, when a wanted line grows longer than
    // the longest kept.
    bool feed(std::string_view piece);
    // Ends the content: a last line without a line end is still a line.
    Lines finish();

private:
    bool done() const { return ended_ || lines_.size() >= wanted_; }

    std::size_t wanted_;
    std::size_t maxLineLength_;
    Lines lines_;
    // Where the line being cut starts in the kept text.
    std::size_t lineStart_ = 0;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

// A line's text without the spaces and tabs around it or its line end.
std::string_view trimmed(std::string_view line);

}  // namespace hopfield
