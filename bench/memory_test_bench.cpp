// The memory test of the window and of `hopfield64-cli basins` at its default
// size, 200 trials for each of 17 numbers of flipped cells and 8 samples, on
// the bundled letters.

#include "model/basin_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

void BM_MemoryTestDefaultTrials(benchmark::State& state)
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    for (auto _ : state)
        benchmark::DoNotOptimize(measureBasins(memory, kDefaultBasinTrials, kDefaultBasinSeed));
}
BENCHMARK(BM_MemoryTestDefaultTrials)->Unit(benchmark::kMillisecond);

}  // namespace
