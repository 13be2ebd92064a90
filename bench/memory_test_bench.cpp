// The memory test of the window and of `hopfield64-cli basins` on the bundled
// letters: at its default size, 200 trials for each of 17 numbers of flipped
// cells and 8 samples, and at 100,000 trials, each on 1, 2, 4, 8 and 15
// threads; beside the larger on one thread, a reference written for nothing
// but speed (memory_test_reference.h) that draws the same words for the same
// cells and gives the same table, run in the same process.

#include "memory_test_reference.h"
#include "model/experiments/basin_table.h"
#include "network/sign_patterns.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

constexpr int kLargeTrials = 100000;

AssociativeMemory letters()
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    return memory;
}

void BM_MemoryTest(benchmark::State& state)
{
    const AssociativeMemory memory = letters();
    const auto trials = static_cast<int>(state.range(0));
    const auto threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureBasins(memory, trials, kDefaultBasinSeed, {}, {}, kMaxFlippedCells, threads));
}
BENCHMARK(BM_MemoryTest)
    ->ArgNames({"trials", "threads"})
    ->ArgsProduct({{kDefaultBasinTrials, kLargeTrials}, {1, 2, 4, 8, 15}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_MemoryTestReference(benchmark::State& state)
{
    const AssociativeMemory memory = letters();
    const SignPatterns patterns = signPatternsOf(*signSamplesOf(memory.planes().samplePlanes()));
    const auto trials = static_cast<int>(state.range(0));
    const auto table = reference::basinRecalls(patterns.bits, trials, kDefaultBasinSeed, kMaxFlippedCells);
    if (table.empty()) {
        state.SkipWithError("the reference needs AVX-512");
        return;
    }
    const std::optional<BasinTable> program = measureBasins(memory, trials, kDefaultBasinSeed);
    for (int k = 0; k <= kMaxFlippedCells; ++k) {
        for (int sample = 0; sample < kSamplePlanes; ++sample) {
            if (table[k][sample] != program->recalls(k, sample)) {
                state.SkipWithError("the reference's table differs from the program's");
                return;
            }
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::basinRecalls(patterns.bits, trials, kDefaultBasinSeed, kMaxFlippedCells));
}
BENCHMARK(BM_MemoryTestReference)
    ->ArgName("trials")
    ->Arg(kDefaultBasinTrials)
    ->Arg(kLargeTrials)
    ->Unit(benchmark::kMillisecond);

}  // namespace
