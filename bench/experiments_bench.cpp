// The classroom experiments at their command-line defaults: capacity with up
// to 20 random patterns in 100 trials, and the memory test of the bundled
// letters up to every cell flipped (`basins --max-k 64 --census`), 200
// trials, in both update modes, each on 1, 2, 4, 8 and 15 threads; capacity
// under the real rules with the asynchronous order, and the temperature
// curve of one letter at its defaults (20 sweeps, 100 runs) over ten
// temperatures.

#include "model/experiments/basin_table.h"
#include "model/experiments/capacity.h"
#include "model/experiments/temperature_curve.h"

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
    ->ArgsProduct({{0, 1}, {1, 2, 4, 8, 15}})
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
    ->ArgsProduct({{0, 1}, {1, 2, 4, 8, 15}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

constexpr LearningRule kRealRules[] = {LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance};

void BM_CapacityRealRule(benchmark::State& state)
{
    CapacitySettings settings;
    settings.update = UpdateMode::Asynchronous;
    settings.training.rule = kRealRules[state.range(0)];
    const auto threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureCapacity(settings, {}, {}, threads));
}
BENCHMARK(BM_CapacityRealRule)
    ->ArgNames({"storkey_projection_covariance", "threads"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 4, 8, 15}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_TemperatureCurve(benchmark::State& state)
{
    AssociativeMemory memory;
    memory.loadSamples(HOPFIELD_EXAMPLE_SAMPLE_FILE);
    TemperatureSettings settings;
    for (int t = 1; t <= 10; ++t)
        settings.temperatures.push_back(0.1 * t);
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureTemperatureCurve(memory, settings, {}, {}, threads));
}
BENCHMARK(BM_TemperatureCurve)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
