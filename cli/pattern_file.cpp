#include "cli/pattern_file.h"

#include "cli/file_location.h"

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

}  // namespace

Plane loadPattern(const std::string& fileName) { return patternFromLines(readFirstLines(fileName, kSide), fileName); }

Plane patternFromLines(const Lines& lines, const std::string& fileName)
{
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
