// Parsing, loading and saving the 1,600-byte file that eight cleared samples give.

#include "samples/cell_value.h"
#include "samples/line_splitter.h"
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

// The parse in its three stages: cutting lines, cutting items, converting texts.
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
    for (auto _ : state)
        for (int row = 0; row < kSampleFileLines; ++row)
            benchmark::DoNotOptimize(readRowLine(line));
}
BENCHMARK(BM_ReadRowLines);

void BM_CellValues(benchmark::State& state)
{
    const SampleTexts texts = clearedSampleTexts();
    for (auto _ : state)
        for (const GridTexts& grid : texts)
            for (const auto& column : grid)
                for (const std::string& text : column)
                    benchmark::DoNotOptimize(cellValue(text));
}
BENCHMARK(BM_CellValues);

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
