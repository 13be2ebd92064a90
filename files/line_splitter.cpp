#include "files/line_splitter.h"

#include "files/file_error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace hopfield {
namespace {

bool endsLineOrContent(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// Flags the bytes of a word that are below 14, which CR, LF and NUL are: the
// classic test for a zero byte, shifted. A borrow can flag a later byte
// falsely, never an earlier one, so the first flag is true.
std::uint64_t bytesBelowFourteen(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    return (word - 14 * kOnes) & ~word & kHighBits;
}

// Row lines hold no byte below 14 but an odd tab, so most of a line is
// passed over eight bytes at a time.
const char* findLineOrContentEnd(const char* pos, const char* end)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        while (end - pos >= static_cast<std::ptrdiff_t>(sizeof word)) {
            std::memcpy(&word, pos, sizeof word);
            const std::uint64_t flags = bytesBelowFourteen(word);
            if (flags == 0) {
                pos += sizeof word;
                continue;
            }
            pos += std::countr_zero(flags) / 8;
            if (endsLineOrContent(*pos))
                return pos;
            ++pos;
        }
    }
    return std::find_if(pos, end, endsLineOrContent);
}

}  // namespace

LineSplitter::LineSplitter(std::size_t wantedLines, std::size_t maxLineLength)
    : wanted_(wantedLines)
    , maxLineLength_(maxLineLength)
{
    lines_.bounds_.reserve(wantedLines);
}

bool LineSplitter::feed(std::string_view piece)
{
    const char* const begin = piece.data();
    const char* const end = begin + piece.size();
    // Positions in the kept text, which gets the piece as far as it is read.
    const auto kept
        = [&, base = lines_.text_.size()](const char* at) { return base + static_cast<std::size_t>(at - begin); };
    const char* pos = begin;
    while (pos != end && !done()) {
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (*pos == '\n') {
                lineStart_ = kept(++pos);
                continue;
            }
        }
        const char* const stop = findLineOrContentEnd(pos, end);
        // Checked before anything is kept, so a long piece is never copied.
        if (kept(stop) - lineStart_ > maxLineLength_)
            throw lineTooLong(static_cast<int>(lines_.size()) + 1, maxLineLength_);
        pos = stop;
        if (stop == end)
            break;
        if (*stop == '\0') {
            ended_ = true;
            lines_.nulByteLine_ = static_cast<int>(lines_.size()) + 1;
            break;
        }
        lines_.bounds_.emplace_back(lineStart_, kept(stop));
        lineStart_ = kept(++pos);
        afterCarriageReturn_ = *stop == '\r';
    }
    lines_.text_.append(begin, pos);
    return !done();
}

Lines LineSplitter::finish()
{
    // A last line without a line end is still a line.
    if (lines_.text_.size() > lineStart_ && lines_.size() < wanted_)
        lines_.bounds_.emplace_back(lineStart_, lines_.text_.size());
    return std::move(lines_);
}

std::string_view trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || last < first)
        return {};
    return line.substr(first, last - first + 1);
}

}  // namespace hopfield
