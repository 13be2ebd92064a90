#pragma once

#include "samples/sample_texts.h"

#include <string>
#include <string_view>

namespace hopfield {

// The cell texts of one row line: items are cut at commas and white space
// (codes 1 to 32), may be quoted with doubled quotes inside, and go into the
// columns in order. An empty item is stored as " "; items after the eighth are
// dropped; columns that get no item stay empty.
RowTexts readRowLine(std::string_view line);

// The eight cells of one row, in column order, wherever they are kept.
using RowCells = std::array<std::string*, kSide>;
// Reads the row line straight into them, as readRowLine does.
void readRowLine(std::string_view line, const RowCells& cells);

// One row line as the writer makes it, without its line end.
std::string writeRowLine(const RowTexts& texts);

}  // namespace hopfield
