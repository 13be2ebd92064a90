#include "samples/row_line.h"

namespace hopfield {
namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ',';

bool isWhiteSpace(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

class ItemCutter {
public:
    explicit ItemCutter(std::string_view line)
        : line_(line)
    {
        skipWhiteSpace();
    }

    bool atEnd() const { return pos_ >= line_.size(); }

    // Reads the next item into item and consumes the separators after it.
    void next(std::string& item)
    {
        if (line_[pos_] == kQuote)
            quotedItem(item);
        else
            item.assign(bareItem());
        skipWhiteSpace();
        if (!atEnd() && line_[pos_] == kDelimiter) {
            emptyItemFollows_ = pos_ + 1 == line_.size();
            ++pos_;
            skipWhiteSpace();
        }
    }

    // Whether the comma just consumed ended the line, which adds an empty item.
    bool takeTrailingEmptyItem()
    {
        const bool follows = emptyItemFollows_;
        emptyItemFollows_ = false;
        return follows;
    }

private:
    void skipWhiteSpace()
    {
        while (!atEnd() && isWhiteSpace(line_[pos_]))
            ++pos_;
    }

    std::string_view bareItem()
    {
        const std::size_t start = pos_;
        while (!atEnd() && !isWhiteSpace(line_[pos_]) && line_[pos_] != kDelimiter)
            ++pos_;
        return line_.substr(start, pos_ - start);
    }

    // Runs to the quote that is not doubled; without one, to the end of the line.
    void quotedItem(std::string& item)
    {
        ++pos_;
        while (!atEnd()) {
            const std::size_t quote = line_.find(kQuote, pos_);
            if (quote == std::string_view::npos) {
                item += line_.substr(pos_);
                pos_ = line_.size();
                break;
            }
            item += line_.substr(pos_, quote - pos_);
            pos_ = quote + 1;
            if (atEnd() || line_[pos_] != kQuote)
                break;
            item += kQuote;
            ++pos_;
        }
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    bool emptyItemFollows_ = false;
};

bool needsQuotes(std::string_view text)
{
    for (char c : text)
        if (isWhiteSpace(c) || c == kQuote || c == kDelimiter)
            return true;
    return false;
}

void appendItem(std::string& line, std::string_view text)
{
    if (!needsQuotes(text)) {
        line += text;
        return;
    }
    line += kQuote;
    for (char c : text) {
        if (c == kQuote)
            line += kQuote;
        line += c;
    }
    line += kQuote;
}

}  // namespace

RowTexts readRowLine(std::string_view line)
{
    RowTexts texts;
    std::size_t column = 0;
    ItemCutter cutter(line);
    while (!cutter.atEnd() && column < texts.size()) {
        std::string& text = texts[column++];
        cutter.next(text);
        // An empty item takes its cell as a single space.
        if (text.empty())
            text.assign(1, ' ');
        if (cutter.takeTrailingEmptyItem() && column < texts.size())
            texts[column++].assign(1, ' ');
    }
    return texts;
}

std::string writeRowLine(const RowTexts& texts)
{
    std::string line;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column > 0)
            line += kDelimiter;
        appendItem(line, texts[column]);
    }
    return line;
}

}  // namespace hopfield
