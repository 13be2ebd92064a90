/*
 * Converts between a Plane, indexed [column][row], and text that runs row by row. Writing goes
 * from plane to row to character through cellCharacter; reading cuts the text into lines and the
 * lines into characters, and pictureCell gives their values. One character or line that does not
 * fit makes the whole picture none. The '?' written for a value that is neither set nor clear is
 * not read back.
 */
#include "samples/picture_text.h"

#include <algorithm>

namespace hopfield {
namespace {

std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// The row's cells, left to right; none unless it holds exactly eight.
std::optional<std::array<std::int32_t, kSide>> pictureCells(std::string_view line)
{
    std::array<std::int32_t, kSide> cells{};
    int count = 0;
    while (!line.empty()) {
        std::optional<std::int32_t> value;
        std::size_t length = 1;
        // A drawn mark is several bytes in UTF-8, three for the block and two for the dot, so it
        // is cut off whole; other input goes byte by byte.
        for (const std::string_view drawn : {kDrawnSet, kDrawnClear})
            if (line.starts_with(drawn))
                length = drawn.size();
        value = pictureCell(line.substr(0, length));
        // The count is tested before the write, so a ninth cell is refused instead of landing past
        // the array.
        if (!value || count == kSide)
            return std::nullopt;
        cells[count++] = *value;
        line.remove_prefix(length);
    }
    if (count != kSide)
        return std::nullopt;
    return cells;
}

}  // namespace

char cellCharacter(std::int32_t value)
{
    if (value == kSet)
        return kSetCharacter;
    if (value == kClear)
        return kClearCharacter;
    return kOtherCharacter;
}

std::optional<std::int32_t> pictureCell(std::string_view character)
{
    if (character == std::string_view(&kSetCharacter, 1) || character == kDrawnSet)
        return kSet;
    if (character == std::string_view(&kClearCharacter, 1) || character == kDrawnClear)
        return kClear;
    return std::nullopt;
}

std::string pictureRow(const Plane& plane, int row)
{
    std::string line;
    for (int column = 0; column < kSide; ++column)
        line += cellCharacter(plane[column][row]);
    return line;
}

std::string pictureText(const Plane& plane)
{
    std::string text;
    for (int row = 0; row < kSide; ++row)
        text += pictureRow(plane, row) + '\n';
    return text;
}

std::optional<Plane> planeFromPicture(std::string_view text)
{
    Plane plane{};
    for (int row = 0; row < kSide; ++row) {
        const std::size_t end = text.find('\n');
        const auto cells = pictureCells(withoutLineEnd(text.substr(0, end)));
        if (!cells)
            return std::nullopt;
        for (int column = 0; column < kSide; ++column)
            plane[column][row] = (*cells)[column];
        // Without a '\n' the rest becomes empty, so a text of seven lines fails on its eighth,
        // empty row.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (!std::ranges::all_of(text, [](char c) { return c == '\n' || c == '\r'; }))
        return std::nullopt;
    return plane;
}

}  // namespace hopfield
