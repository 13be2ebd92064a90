// The memory test of the window and of `hopfield64-cli basins` at its default
// size, 200 trials for each of 17 numbers of flipped cells and 8 samples, on
// the bundled letters.

#include "network/basin_table.h"
#include "samples/sample_file.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

void BM_MemoryTestDefaultTrials(benchmark::State& state)
{
    PlaneStore planes;
    storeSamplePlanes(loadSampleFile(HOPFIELD_EXAMPLE_SAMPLE_FILE).planes, planes);
    for (auto _ : state)
        benchmark::DoNotOptimize(measureBasins(planes, kDefaultBasinTrials, kDefaultBasinSeed));
}
BENCHMARK(BM_MemoryTestDefaultTrials)->Unit(benchmark::kMillisecond);

}  // namespace
