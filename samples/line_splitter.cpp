#include "samples/line_splitter.h"

#include "samples/sample_file_error.h"

#include <algorithm>

namespace hopfield {
namespace {

bool endsLineOrContent(char c) { return c == '\r' || c == '\n' || c == '\0'; }

}  // namespace

LineSplitter::LineSplitter(std::size_t wantedLines, std::size_t maxLineLength)
    : wanted_(wantedLines)
    , maxLineLength_(maxLineLength)
{
    lines_.ends_.reserve(wantedLines);
}

void LineSplitter::endLine()
{
    lineStart_ = lines_.text_.size();
    lines_.ends_.push_back(lineStart_);
    lineStarted_ = false;
}

bool LineSplitter::feed(std::string_view piece)
{
    auto pos = piece.begin();
    while (pos != piece.end() && !done()) {
        if (afterCarriageReturn_ && *pos == '\n') {
            ++pos;
            afterCarriageReturn_ = false;
            continue;
        }
        afterCarriageReturn_ = false;
        const auto stop = std::find_if(pos, piece.end(), endsLineOrContent);
        if (stop != pos) {
            // Checked before the append, so a long piece is never copied.
            const auto length = lines_.text_.size() - lineStart_ + static_cast<std::size_t>(stop - pos);
            if (length > maxLineLength_)
                throw lineTooLong(static_cast<int>(lines_.size()) + 1, maxLineLength_);
            lines_.text_.append(pos, stop);
            lineStarted_ = true;
        }
        if (stop == piece.end())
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
