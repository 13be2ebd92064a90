#pragma once

#include "network/plane_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hopfield {

// A plane as text: eight lines of eight characters, row 0 first, '#' for a
// set cell and '.' for a clear one, as the command line prints and reads it.
inline constexpr char kSetCharacter = '#';
inline constexpr char kClearCharacter = '.';
// A sample file may hold any integer; such cells are neither set nor clear.
inline constexpr char kOtherCharacter = '?';
// The README and the window draw pictures with these; a copy of one is a picture too.
inline constexpr std::string_view kDrawnSet = "\xE2\x96\x88";  // █
inline constexpr std::string_view kDrawnClear = "\xC2\xB7";  // ·

char cellCharacter(std::int32_t value);

// The value a picture's character stands for, given as its UTF-8 bytes.
std::optional<std::int32_t> pictureCell(std::string_view character);

// One row of a plane, column 0 first.
std::string pictureRow(const Plane& plane, int row);

// The eight rows, each ended by '\n'.
std::string pictureText(const Plane& plane);

// The plane that eight rows of '#' and '.' (or '█' and '·') draw; the rows
// may end with "\n" or "\r\n", and empty lines after the eighth are allowed.
// None for anything else.
std::optional<Plane> planeFromPicture(std::string_view text);

}  // namespace hopfield
