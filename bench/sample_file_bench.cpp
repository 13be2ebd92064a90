// Parsing, loading and saving the 1,600-byte file that eight cleared samples give.

#include "samples/sample_file.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace hopfield;
namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "hopfield-bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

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

void BM_LoadSampleFile(benchmark::State& state)
{
    TemporaryFolder folder;
    const std::string fileName = folder.file(kSampleFileName);
    std::ofstream(fileName, std::ios::binary) << clearedFile();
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
