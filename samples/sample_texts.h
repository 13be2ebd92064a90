#pragma once

#include "network/plane_store.h"

#include <array>
#include <string>

namespace hopfield {

// The texts of one sample grid, indexed [column][row] like its plane.
using GridTexts = std::array<std::array<std::string, kSide>, kSide>;
// The texts of one row line, by column.
using RowTexts = std::array<std::string, kSide>;

using SampleTexts = std::array<GridTexts, kSamplePlanes>;
using SamplePlanes = std::array<Plane, kSamplePlanes>;

// The text a cell edit writes beside the value it stores.
inline std::string cellTextOf(bool set) { return set ? "1" : "-1"; }

// Every sample cell as grid creation leaves it: "-1".
SampleTexts clearedSampleTexts();

}  // namespace hopfield
