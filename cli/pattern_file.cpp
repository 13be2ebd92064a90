#include "cli/pattern_file.h"

#include "cli/file_location.h"
#include "cli/grid_picture.h"

#include "files/file_lines.h"
#include "model/text/escaped_text.h"
#include "samples/cell_value.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hopfield::cli {
namespace {

constexpr std::string_view kPictureRow = "a picture row is 8 of '#' and '.'.";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The README and the window draw pictures with these; a copy of one is a picture too.
constexpr std::string_view kDrawnSet = "\xE2\x96\x88";  // █
constexpr std::string_view kDrawnClear = "\xC2\xB7";  // ·

std::string hexByte(unsigned char byte)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// The length of the UTF-8 character that text starts with; 0 when its first
// bytes are not UTF-8.
std::size_t utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xC2 && lead < 0xE0      ? 2
        : lead >= 0xE0 && lead < 0xF0      ? 3
        : lead >= 0xF0 && lead < 0xF5      ? 4
                                           : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t at = 1; at < length; ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The characters of text, each as its bytes; throws at the first byte that is not UTF-8.
std::vector<std::string_view> characters(std::string_view text, const std::string& fileName, int row)
{
    std::vector<std::string_view> found;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text.substr(at));
        if (length == 0)
            throw PatternError(located(fileName, row + 1,
                                       "the byte " + hexByte(static_cast<unsigned char>(text[at])) + " in row "
                                           + std::to_string(row + 1) + " is not UTF-8 text."));
        found.push_back(text.substr(at, length));
        at += length;
    }
    return found;
}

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

std::optional<std::int32_t> pictureCell(std::string_view character)
{
    if (character == std::string_view(&kSetCharacter, 1) || character == kDrawnSet)
        return kSet;
    if (character == std::string_view(&kClearCharacter, 1) || character == kDrawnClear)
        return kClear;
    return std::nullopt;
}

bool startsAPicture(std::string_view line)
{
    return !line.empty()
        && (pictureCell(line.substr(0, 1)) || line.starts_with(kDrawnSet) || line.starts_with(kDrawnClear));
}

// Eight rows of eight '#' or '.', as recall prints a grid, or of the '█' and
// '·' that the README draws with; rows counted in characters.
Plane patternFromPicture(const Lines& lines, const std::string& fileName)
{
    Plane pattern;
    for (int row = 0; row < kSide; ++row) {
        const std::string_view line = row < static_cast<int>(lines.size()) ? withoutLineEnd(lines[row]) : "";
        const auto cells = characters(line, fileName, row);
        if (cells.size() != kSide)
            throw PatternError(located(fileName, row + 1,
                                       "row " + std::to_string(row + 1) + " has " + std::to_string(cells.size())
                                           + " cells; " + std::string(kPictureRow)));
        for (int column = 0; column < kSide; ++column) {
            const auto value = pictureCell(cells[column]);
            if (!value)
                throw PatternError(located(fileName, row + 1,
                                           "column " + std::to_string(column + 1) + " is '" + escapedText(cells[column])
                                               + "'; " + std::string(kPictureRow)));
            pattern[column][row] = *value;
        }
    }
    return pattern;
}

// What no reading of rows should take for a cell: a byte-order mark in front
// of the first row, and a NUL byte that ends the content within the eight rows.
void refuseWhatIsNoText(const Lines& lines, const std::string& fileName)
{
    if (lines.size() > 0 && lines[0].starts_with(kByteOrderMark))
        throw PatternError(
            located(fileName, 1, "the file starts with a byte-order mark (EF BB BF); a pattern is text without one."));
    if (const auto line = lines.nulByteLine(); line && *line <= kSide)
        throw PatternError(
            located(fileName, line,
                    "row " + std::to_string(*line)
                        + " holds a NUL byte, which ends the file there; a pattern is text without one."));
}

}  // namespace

Plane loadPattern(const std::string& fileName) { return patternFromLines(readFirstLines(fileName, kSide), fileName); }

Plane patternFromLines(const Lines& lines, const std::string& fileName)
{
    refuseWhatIsNoText(lines, fileName);
    // No row of numbers starts with a picture's character.
    if (lines.size() > 0 && startsAPicture(lines[0]))
        return patternFromPicture(lines, fileName);
    Plane pattern;
    for (int row = 0; row < kSide; ++row) {
        // A missing line is a row of empty cells.
        const RowTexts texts = row < static_cast<int>(lines.size()) ? readRowLine(lines[row]) : RowTexts{};
        for (int column = 0; column < kSide; ++column) {
            const auto value = cellValue(texts[column]);
            if (value != kSet && value != kClear)
                throw notACellValue(fileName, column, row, texts[column]);
            pattern[column][row] = *value;
        }
    }
    return pattern;
}

}  // namespace hopfield::cli
