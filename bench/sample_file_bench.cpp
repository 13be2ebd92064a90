// Parsing, loading and saving the 1,600-byte file that eight cleared samples give.

#include "files/line_splitter.h"
#include "samples/row_line.h"
#include "samples/sample_file.h"
#include "support/test_files.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace hopfield;
using testing_support::TemporaryFolder;

const std::string& clearedFile()
{
    static const std::string content = formatSampleFile(clearedSampleTexts());
    return content;
}

void BM_ParseSampleFile(benchmark::State& state)
{
    const std::string& content = clearedFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSampleFile(content));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_ParseSampleFile);

// The parse's two stages: cutting the content into lines, then the lines
// into the cells' texts; the rest is converting them and the result itself.
void BM_SplitLines(benchmark::State& state)
{
    const std::string& content = clearedFile();
    for (auto _ : state) {
        LineSplitter splitter(kSampleFileLines);
        splitter.feed(content);
        benchmark::DoNotOptimize(splitter.finish());
    }
}
BENCHMARK(BM_SplitLines);

void BM_ReadRowLines(benchmark::State& state)
{
    const std::string line = writeRowLine(RowTexts{"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"});
    SampleTexts texts;
    for (auto _ : state) {
        for (GridTexts& grid : texts) {
            for (int row = 0; row < kSide; ++row) {
                RowCells cells;
                for (int column = 0; column < kSide; ++column)
                    cells[column] = &grid[column][row];
                readRowLine(line, cells);
            }
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ReadRowLines);

// What the parse cannot avoid: making and freeing the 512 texts of its result.
void BM_MakeAndFreeResult(benchmark::State& state)
{
    for (auto _ : state) {
        LoadedSamples loaded;
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_MakeAndFreeResult);

void BM_LoadSampleFile(benchmark::State& state)
{
    TemporaryFolder folder;
    const std::string fileName = folder.file(kSampleFileName);
    testing_support::writeFile(fileName, clearedFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(loadSampleFile(fileName));
}
BENCHMARK(BM_LoadSampleFile);

// Each save writes a temporary file, flushes it to the disk and renames it.
void BM_SaveSampleFile(benchmark::State& state)
{
    TemporaryFolder folder;
    const std::string fileName = folder.file(kSampleFileName);
    const SampleTexts texts = clearedSampleTexts();
    for (auto _ : state)
        saveSampleFile(fileName, texts);
}
BENCHMARK(BM_SaveSampleFile)->Unit(benchmark::kMicrosecond);

}  // namespace
