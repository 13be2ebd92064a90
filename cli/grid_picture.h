#pragma once

#include "model/memory/associative_memory.h"
#include "network/plane_store.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace hopfield::cli {

inline constexpr char kSetCharacter = '#';
inline constexpr char kClearCharacter = '.';
// A sample file may hold any integer; such cells are neither set nor clear.
inline constexpr char kOtherCharacter = '?';

char cellCharacter(std::int32_t value);

// One row of a plane, column 0 first.
std::string pictureRow(const Plane& plane, int row);

// Eight lines, row 0 first.
void printPicture(std::ostream& out, const Plane& plane);

// The eight samples side by side under their numbers 1 to 8, as the window
// lines them up and numbers them.
void printSamplePictures(std::ostream& out, const AssociativeMemory& memory);

}  // namespace hopfield::cli
