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

// Cuts content fed in pieces into lines: a line ends at CR, LF or CR LF, the
// first NUL ends the content, and nothing past the wanted number of lines is
// kept, so memory stays bounded by the lines kept.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t wantedLines);

    // Takes the next piece of content; false once no more is wanted.
    bool feed(std::string_view piece);
    // Ends the content: a last line without a line end is still a line.
    Lines finish();

private:
    bool done() const { return ended_ || lines_.size() >= wanted_; }
    void endLine();

    std::size_t wanted_;
    Lines lines_;
    bool lineStarted_ = false;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

}  // namespace hopfield
