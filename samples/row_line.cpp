#include "samples/row_line.h"

#include <algorithm>

namespace hopfield {
namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ',';

// Codes 1 to 32.
bool isWhiteSpace(char c) { return static_cast<unsigned char>(c) - 1u < 32u; }

// The reader works on plain pointers held in locals: writing a cell's chars
// could alias any member, which would make the compiler reload the position
// after every byte.
using Pos = const char*;

Pos skipWhiteSpace(Pos pos, Pos end)
{
    while (pos != end && isWhiteSpace(*pos))
        ++pos;
    return pos;
}

// An empty item takes its cell as a single space.
void storeEmptyItem(std::string& cell) { cell.assign(1, ' '); }

Pos readBareItem(Pos pos, Pos end, std::string& cell)
{
    const Pos start = pos;
    while (pos != end && !isWhiteSpace(*pos) && *pos != kDelimiter)
        ++pos;
    if (pos == start)
        storeEmptyItem(cell);
    else
        cell.assign(start, pos);
    return pos;
}

// Runs to the quote that is not doubled; without one, to the end of the line.
// Returns the position after the closing quote.
Pos readQuotedItem(Pos pos, Pos end, std::string& cell)
{
    cell.clear();
    for (;;) {
        const Pos quote = std::find(pos, end, kQuote);
        cell.append(pos, quote);
        pos = quote == end ? end : quote + 1;
        if (quote == end || pos == end || *pos != kQuote)
            break;
        cell += kQuote;
        ++pos;
    }
    if (cell.empty())
        storeEmptyItem(cell);
    return pos;
}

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

// A row as the program writes it from the texts that cell edits give: eight
// items "1" or "-1" between single commas, which is nearly every row of every
// file. It reads as the general rules would read it, in a fraction of the
// steps; false, leaving the cells to be overwritten, for any other line.
bool readOwnRowLine(std::string_view line, const RowCells& cells)
{
    Pos pos = line.data();
    const Pos end = pos + line.size();
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            if (pos == end || *pos != kDelimiter)
                return false;
            ++pos;
        }
        const bool clear = pos != end && *pos == '-';
        pos += clear;
        if (pos == end || *pos != '1')
            return false;
        ++pos;
        if (clear)
            cells[column]->assign("-1", 2);
        else
            cells[column]->assign(1, '1');
    }
    return pos == end;
}

}  // namespace

void readRowLine(std::string_view line, const RowCells& cells)
{
    if (readOwnRowLine(line, cells))
        return;
    const Pos begin = line.data();
    const Pos end = begin + line.size();
    Pos pos = skipWhiteSpace(begin, end);
    std::size_t column = 0;
    while (pos != end && column < cells.size()) {
        std::string& cell = *cells[column++];
        pos = *pos == kQuote ? readQuotedItem(pos + 1, end, cell) : readBareItem(pos, end, cell);
        pos = skipWhiteSpace(pos, end);
        if (pos != end && *pos == kDelimiter) {
            // A comma that ends the line adds one more, empty, item.
            if (++pos == end && column < cells.size())
                storeEmptyItem(*cells[column++]);
            pos = skipWhiteSpace(pos, end);
        }
    }
    // Cells that get no item stay empty.
    for (; column < cells.size(); ++column)
        cells[column]->clear();
}

RowTexts readRowLine(std::string_view line)
{
    RowTexts texts;
    RowCells cells;
    for (std::size_t column = 0; column < texts.size(); ++column)
        cells[column] = &texts[column];
    readRowLine(line, cells);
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
