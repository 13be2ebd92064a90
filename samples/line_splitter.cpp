#include "samples/line_splitter.h"

namespace hopfield {

void LineSplitter::endLine()
{
    lines_.push_back(std::move(current_));
    current_.clear();
    currentStarted_ = false;
}

bool LineSplitter::feed(std::string_view piece)
{
    std::size_t pos = 0;
    while (pos < piece.size() && !done()) {
        if (afterCarriageReturn_ && piece[pos] == '\n') {
            ++pos;
            afterCarriageReturn_ = false;
            continue;
        }
        afterCarriageReturn_ = false;
        const std::size_t stop = piece.find_first_of(std::string_view("\r\n\0", 3), pos);
        const std::size_t end = stop == std::string_view::npos ? piece.size() : stop;
        if (end > pos) {
            current_.append(piece.substr(pos, end - pos));
            currentStarted_ = true;
        }
        pos = end;
        if (pos == piece.size())
            break;
        const char mark = piece[pos++];
        if (mark == '\0') {
            ended_ = true;
            break;
        }
        endLine();
        afterCarriageReturn_ = mark == '\r';
    }
    return !done();
}

std::vector<std::string> LineSplitter::finish()
{
    if (currentStarted_ && lines_.size() < wanted_)
        endLine();
    return std::move(lines_);
}

}  // namespace hopfield
