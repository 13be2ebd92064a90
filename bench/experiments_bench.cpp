// The classroom experiments at their command-line defaults: capacity with up
// to 20 random patterns in 100 trials, and the memory test of the bundled
// letters up to every cell flipped (`basins --max-k 64 --census`), 200
// trials, in both update modes, each on 1, 2, 4 and 8 threads.

#include "model/experiments/basin_table.h"
#include "model/experiments/capacity.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

UpdateMode modeOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? UpdateMode::Synchronous : UpdateMode::Asynchronous;
}

void BM_Capacity(benchmark::State& state)
{
    CapacitySettings settings;
    settings.update = modeOf(state);
    const auto threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureCapacity(settings, {}, {}, threads));
}
BENCHMARK(BM_Capacity)
    ->ArgNames({"async", "threads"})
    ->ArgsProduct({{0, 1}, {1, 2, 4, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_BasinsUpToEveryCell(benchmark::State& state)
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    memory.setUpdateMode(modeOf(state));
    const auto threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            measureBasins(memory, kDefaultBasinTrials, kDefaultBasinSeed, {}, {}, kNeurons, threads));
}
BENCHMARK(BM_BasinsUpToEveryCell)
    ->ArgNames({"async", "threads"})
    ->ArgsProduct({{0, 1}, {1, 2, 4, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
