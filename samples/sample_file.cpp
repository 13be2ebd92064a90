#include "samples/sample_file.h"

#include "samples/atomic_file.h"
#include "samples/cell_value.h"
#include "samples/file_lines.h"
#include "samples/line_splitter.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"

namespace hopfield {
namespace {

LoadedSamples samplesFromLines(const Lines& lines)
{
    if (lines.size() < static_cast<std::size_t>(kSampleFileLines))
        throw listIndexOutOfBounds(static_cast<int>(lines.size()));

    LoadedSamples loaded;
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int row = 0; row < kSide; ++row) {
            RowTexts texts = readRowLine(lines[grid * kSide + row]);
            for (int column = 0; column < kSide; ++column)
                loaded.texts[grid][column][row] = std::move(texts[column]);
        }
    }
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int column = 0; column < kSide; ++column) {
            for (int row = 0; row < kSide; ++row) {
                const std::string& text = loaded.texts[grid][column][row];
                const auto value = cellValue(text);
                if (!value)
                    throw notAValidInteger(text, grid * kSide + row + 1);
                loaded.planes[grid][column][row] = *value;
            }
        }
    }
    return loaded;
}

}  // namespace

LoadedSamples parseSampleFile(std::string_view content)
{
    LineSplitter splitter(kSampleFileLines);
    splitter.feed(content);
    return samplesFromLines(splitter.finish());
}

LoadedSamples loadSampleFile(const std::string& fileName)
{
    return samplesFromLines(readFirstLines(fileName, kSampleFileLines));
}

std::string formatSampleFile(const SampleTexts& texts)
{
    std::string content;
    for (const GridTexts& grid : texts) {
        for (int row = 0; row < kSide; ++row) {
            RowTexts rowTexts;
            for (int column = 0; column < kSide; ++column)
                rowTexts[column] = grid[column][row];
            content += writeRowLine(rowTexts);
            content += "\r\n";
        }
    }
    return content;
}

void saveSampleFile(const std::string& fileName, const SampleTexts& texts)
{
    replaceFileAtomically(fileName, formatSampleFile(texts));
}

}  // namespace hopfield
