// The memory test of the window and of `hopfield64-cli basins` at its default
// size, 200 trials for each of 17 numbers of flipped cells and 8 samples, on
// the bundled letters, on 1, 2, 4 and 8 threads; and its part that no
// thread can share, drawing every trial's words for its flipped cells from
// one generator, beside the whole drawing of the cells on one thread.

#include "model/experiments/basin_table.h"
#include "network/flipped_cells.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

void BM_MemoryTestDefaultTrials(benchmark::State& state)
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            measureBasins(memory, kDefaultBasinTrials, kDefaultBasinSeed, {}, {}, kMaxFlippedCells, threads));
}
BENCHMARK(BM_MemoryTestDefaultTrials)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_MemoryTestSerialDraws(benchmark::State& state)
{
    FlipDraw draw;
    for (auto _ : state) {
        MersenneTwister generator(kDefaultBasinSeed);
        for (int flips = 0; flips <= kMaxFlippedCells; ++flips)
            for (int batch = 0; batch < kDefaultBasinTrials * kSamplePlanes / kBasinBatchTrials; ++batch)
                drawFlips(draw, flips, kBasinBatchTrials, generator);
        benchmark::DoNotOptimize(draw.words.data());
    }
}
BENCHMARK(BM_MemoryTestSerialDraws)->Unit(benchmark::kMillisecond);

void BM_MemoryTestDrawsAlone(benchmark::State& state)
{
    for (auto _ : state) {
        MersenneTwister generator(kDefaultBasinSeed);
        std::uint64_t all = 0;
        for (int flips = 0; flips <= kMaxFlippedCells; ++flips)
            for (int trial = 0; trial < kDefaultBasinTrials * kSamplePlanes; ++trial)
                all ^= flippedCellsMask(flips, generator);
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_MemoryTestDrawsAlone)->Unit(benchmark::kMillisecond);

}  // namespace
