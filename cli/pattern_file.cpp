#include "cli/pattern_file.h"

#include "samples/cell_value.h"
#include "samples/line_splitter.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"
#include "samples/windows1251.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace hopfield::cli {
namespace {

std::vector<std::string> firstLines(const std::string& fileName)
{
    std::error_code error;
    if (std::filesystem::is_directory(fileName, error))
        throw cannotOpenFile(fileName);
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw cannotOpenFile(fileName);

    LineSplitter splitter(kSide);
    std::array<char, 64 * 1024> buffer;
    while (file) {
        file.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(file.gcount());
        if (!splitter.feed(std::string_view(buffer.data(), got)))
            break;
    }
    if (file.bad())
        throw streamReadError();
    return splitter.finish();
}

PatternError notACellValue(const std::string& fileName, int column, int row, const std::string& text)
{
    const std::string shown = text.empty() ? "empty" : "'" + windows1251ToUtf8(text) + "'";
    return PatternError(fileName + ": row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1)
                        + " is " + shown + ", not 1 or -1.");
}

}  // namespace

Plane loadPattern(const std::string& fileName)
{
    const std::vector<std::string> lines = firstLines(fileName);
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
