/*
 * Converts between the sample file's content and the grids of cell texts and values. Loading
 * spreads the row lines over the grids' cells and then converts the texts to numbers; the parsing
 * and loading functions differ in where their lines come from. Grids are indexed [column][row]
 * while the file runs row by row, so both directions swap the order. Saving builds the whole
 * content before the file is touched.
 */
#include "samples/sample_file.h"

#include "files/atomic_file.h"
#include "files/file_lines.h"
#include "files/line_splitter.h"
#include "samples/cell_value.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"

namespace hopfield {
namespace {

// The two texts that the program writes, which nearly every cell holds, take
// a short way: the general conversion returns an optional, which the
// compiler passes through memory in a way that stalls the processor for
// longer than the conversion takes.
std::int32_t valueOf(std::string_view text, int line)
{
    if (text == "-1")
        return -1;
    if (text == "1")
        return 1;
    const auto value = cellValue(text);
    if (!value)
        throw notAValidInteger(text, line);
    return *value;
}

LoadedSamples samplesFromLines(const Lines& lines)
{
    // The index reported is the line count, which is also the zero-based number of the first
    // missing line: 10 lines give 10.
    if (lines.size() < static_cast<std::size_t>(kSampleFileLines))
        throw listIndexOutOfBounds(static_cast<int>(lines.size())).endedByNulByteIn(lines.nulByteLine());

    LoadedSamples loaded;
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int row = 0; row < kSide; ++row) {
            RowCells cells;
            for (int column = 0; column < kSide; ++column)
                cells[column] = &loaded.texts[grid][column][row];
            readRowLine(lines[grid * kSide + row], cells);
        }
    }
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int column = 0; column < kSide; ++column) {
            for (int row = 0; row < kSide; ++row) {
                loaded.planes[grid][column][row] = valueOf(loaded.texts[grid][column][row], grid * kSide + row + 1);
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
    return aboutFile(fileName, [&] { return samplesFromLines(readFirstLines(fileName, kSampleFileLines)); });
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
