#include "samples/line_splitter.h"

#include "samples/sample_file_error.h"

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
    lines_.ends_.reserve(wantedLines);
    // Enough for the lines of the program's own files, which hold at most 23 bytes.
    lines_.text_.reserve(wantedLines * 24);
}

void LineSplitter::endLine()
{
    lineStart_ = lines_.text_.size();
    lines_.ends_.push_back(lineStart_);
    lineStarted_ = false;
}

bool LineSplitter::feed(std::string_view piece)
{
    const char* pos = piece.data();
    const char* const end = pos + piece.size();
    while (pos != end && !done()) {
        if (afterCarriageReturn_ && *pos == '\n') {
            ++pos;
            afterCarriageReturn_ = false;
            continue;
        }
        afterCarriageReturn_ = false;
        const char* const stop = findLineOrContentEnd(pos, end);
        if (stop != pos) {
            // Checked before the append, so a long piece is never copied.
            const auto length = lines_.text_.size() - lineStart_ + static_cast<std::size_t>(stop - pos);
            if (length > maxLineLength_)
                throw lineTooLong(static_cast<int>(lines_.size()) + 1, maxLineLength_);
            lines_.text_.append(pos, stop);
            lineStarted_ = true;
        }
        if (stop == end)
            break;
        pos = stop + 1;
        if (*stop == '\0') {
            ended_ = true;
            break;
        }
        endLine();
        afterCarriageReturn_ = *stop == '\r';
    }
    return !done();
}

Lines LineSplitter::finish()
{
    if (lineStarted_ && lines_.size() < wanted_)
        endLine();
    return std::move(lines_);
}

}  // namespace hopfield
