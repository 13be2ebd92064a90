/*
 * Reads a drawing from the first lines of a file into a Plane. loadPattern fetches the lines and
 * patternFromLines picks one of two formats: rows of numbers, or a picture of set and clear
 * characters. Both readers go row by row and throw PatternError at the first bad cell, so a Plane
 * is returned only when every cell is kSet or kClear.
 */
#include "cli/pattern_file.h"

#include "cli/file_location.h"
#include "cli/grid_picture.h"

#include "files/file_lines.h"
#include "samples/cell_value.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"

namespace hopfield::cli {
namespace {

PatternError notACellValue(const std::string& fileName, int column, int row, const std::string& text)
{
    std::string shown = "empty";
    if (!text.empty()) {
        shown = "'";
        shown += cellTextForMessage(text);
        shown += "'";
    }
    // Row r of the drawing is line r + 1 of the file.
    return PatternError(
        located(fileName, row + 1, "column " + std::to_string(column + 1) + " is " + shown + ", not 1 or -1."));
}

// Removes a whole run of trailing CR and LF, so that a file with CRLF ends passes the width test
// on its rows.
std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

bool isPictureCell(char character) { return character == kSetCharacter || character == kClearCharacter; }

// Eight rows of eight '#' or '.', as recall prints a grid.
Plane patternFromPicture(const Lines& lines, const std::string& fileName)
{
    Plane pattern;
    for (int row = 0; row < kSide; ++row) {
        const std::string_view line = row < static_cast<int>(lines.size()) ? withoutLineEnd(lines[row]) : "";
        // The width is checked before any cell is read, which keeps line[column] in range below.
        // It counts bytes, and a missing line fails here with 0 characters.
        if (line.size() != kSide)
            throw PatternError(
                located(fileName, row + 1,
                        "the row has " + std::to_string(line.size()) + " characters, not eight of '#' and '.'."));
        for (int column = 0; column < kSide; ++column) {
            if (!isPictureCell(line[column]))
                throw PatternError(located(fileName, row + 1,
                                           "column " + std::to_string(column + 1) + " is '"
                                               + cellTextForMessage(line.substr(column, 1)) + "', not '#' or '.'."));
            // A Plane is indexed column first, while the text is read row first.
            pattern[column][row] = line[column] == kSetCharacter ? kSet : kClear;
        }
    }
    return pattern;
}

}  // namespace

Plane loadPattern(const std::string& fileName) { return patternFromLines(readFirstLines(fileName, kSide), fileName); }

// The first character of the first line settles the format for all rows. No lines at all, or an
// empty first line, means the number format.
Plane patternFromLines(const Lines& lines, const std::string& fileName)
{
    // No row of numbers starts with either character.
    if (lines.size() > 0 && !lines[0].empty() && isPictureCell(lines[0][0]))
        return patternFromPicture(lines, fileName);
    Plane pattern;
    for (int row = 0; row < kSide; ++row) {
        // A missing line is a row of empty cells.
        const RowTexts texts = row < static_cast<int>(lines.size()) ? readRowLine(lines[row]) : RowTexts{};
        for (int column = 0; column < kSide; ++column) {
            const auto value = cellValue(texts[column]);
            // An optional without a value is unequal to both constants, so text that is no number
            // is refused here too, and *value below always has something to read.
            if (value != kSet && value != kClear)
                throw notACellValue(fileName, column, row, texts[column]);
            pattern[column][row] = *value;
        }
    }
    return pattern;
}

}  // namespace hopfield::cli
