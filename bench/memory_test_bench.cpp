// The memory test of the window and of `hopfield64-cli basins` on the bundled
// letters: at its default size, 200 trials for each of 17 numbers of flipped
// cells and 8 samples, and at 100,000 trials, each on 1, 2, 4, 8 and 15
// threads; beside the larger on one thread, a reference written for nothing
// but speed (memory_test_reference.h) that draws the same words for the same
// cells and gives the same table, run in the same process; and the trials
// alone, 100,000 of the first letter with 8 flipped cells, on each kernel
// this processor runs (0 plain, 1 AVX2, 2 AVX-512).

#include "memory_test_reference.h"
#include "model/experiments/basin_table.h"
#include "model/experiments/sign_trial.h"
#include "network/flipped_cells.h"
#include "network/sign_patterns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using namespace hopfield;

constexpr int kLargeTrials = 100000;

AssociativeMemory letters()
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    return memory;
}

// The letters' cells are all +1 or -1, so they always have sign patterns.
SignPatterns patternsOf(const AssociativeMemory& memory)
{
    const auto samples = signSamplesOf(memory.planes().samplePlanes());
    if (!samples)
        throw std::logic_error("the bundled letters are not all +1 and -1");
    return signPatternsOf(*samples);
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
    const SignPatterns patterns = patternsOf(memory);
    const auto trials = static_cast<int>(state.range(0));
    const auto table = reference::basinRecalls(patterns.bits, trials, kDefaultBasinSeed, kMaxFlippedCells);
    if (table.empty()) {
        state.SkipWithError("the reference needs AVX-512");
        return;
    }
    const std::optional<BasinTable> program = measureBasins(memory, trials, kDefaultBasinSeed);
    if (!program) {
        state.SkipWithError("the program's measurement stopped");
        return;
    }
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

void BM_SignTrials(benchmark::State& state)
{
    const AssociativeMemory memory = letters();
    const SignPatterns patterns = patternsOf(memory);
    const auto kernel = static_cast<SignKernel>(state.range(0));
    const std::vector<SignKernel> kernels = signKernels();
    if (std::find(kernels.begin(), kernels.end(), kernel) == kernels.end()) {
        state.SkipWithError("this processor lacks the kernel");
        return;
    }
    MersenneTwister generator(kDefaultBasinSeed);
    std::vector<std::uint64_t> flips(kLargeTrials);
    for (std::uint64_t& mask : flips)
        mask = flippedCellsMask(8, generator);
    std::vector<RecallEnd> ends(flips.size());
    for (auto _ : state) {
        signTrialEnds(patterns, 0, flips, ends, kernel);
        benchmark::DoNotOptimize(ends.data());
    }
}
BENCHMARK(BM_SignTrials)->ArgName("kernel")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
