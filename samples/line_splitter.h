#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield {

// Cuts content fed in pieces into lines: a line ends at CR, LF or CR LF, the
// first NUL ends the content, and nothing past the wanted number of lines is
// kept, so memory stays bounded by the longest line kept.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t wantedLines) : wanted_(wantedLines) {}

    // Takes the next piece of content; false once no more is wanted.
    bool feed(std::string_view piece);
    // Ends the content: a last line without a line end is still a line.
    std::vector<std::string> finish();

private:
    bool done() const { return ended_ || lines_.size() >= wanted_; }
    void endLine();

    std::size_t wanted_;
    std::vector<std::string> lines_;
    std::string current_;
    bool currentStarted_ = false;
    bool afterCarriageReturn_ = false;
    bool ended_ = false;
};

}  // namespace hopfield
