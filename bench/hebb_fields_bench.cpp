// One synchronous update of Hebb's rule at N = 64, 256 and 1024 neurons with
// p = 0.138 N patterns, the experiments' load at the capacity: from the
// overlaps (HebbFields), under the real weights it replaced, and beside
// them a reference written for speed alone, in the same process: the
// patterns and the state as bits, each overlap one count of differing bits
// over N / 64 words, and the fields summed pattern by pattern over 8-bit
// signs in rows of whole words, loops the compiler vectorises.

#include "network/hebb_fields.h"
#include "network/real_update.h"
#include "network/real_weights.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace hopfield;

PatternRows randomRows(int neurons, int count, std::mt19937& random)
{
    PatternRows rows{neurons, count, {}};
    for (int cell = 0; cell < neurons * count; ++cell)
        rows.cells.push_back(random() % 2 == 0 ? 1.0 : -1.0);
    return rows;
}

struct Setting {
    PatternRows patterns;
    std::vector<double> state;
};

Setting settingOf(const benchmark::State& state)
{
    const auto neurons = static_cast<int>(state.range(0));
    std::mt19937 random(1024);
    Setting setting{randomRows(neurons, std::max(1, neurons * 138 / 1000), random), {}};
    setting.state = randomRows(neurons, 1, random).cells;
    return setting;
}

void BM_HebbFieldsUpdate(benchmark::State& state)
{
    const Setting setting = settingOf(state);
    const HebbFields fields(setting.patterns, SelfConnections::Zero);
    std::vector<double> output(setting.state.size());
    for (auto _ : state) {
        fields.synchronousUpdate(0, setting.state, output);
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(BM_HebbFieldsUpdate)->Arg(64)->Arg(256)->Arg(1024);

void BM_HebbRealWeightsUpdate(benchmark::State& state)
{
    const Setting setting = settingOf(state);
    const RealWeights weights = trainRealWeights(setting.patterns, {});
    std::vector<double> output(setting.state.size());
    for (auto _ : state) {
        realSynchronousUpdate(weights, 0, setting.state, output);
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(BM_HebbRealWeightsUpdate)->Arg(64)->Arg(256)->Arg(1024);

void BM_ReferenceHebbUpdate(benchmark::State& state)
{
    const Setting setting = settingOf(state);
    const int n = setting.patterns.neurons;
    const int p = setting.patterns.count;
    const int words = (n + 63) / 64;
    std::vector<std::uint64_t> patternBits(static_cast<std::size_t>(p) * words);
    const std::size_t padded = std::size_t{64} * static_cast<std::size_t>(words);
    std::vector<std::int8_t> signs(static_cast<std::size_t>(p) * padded);
    for (int m = 0; m < p; ++m)
        for (int j = 0; j < n; ++j) {
            const bool set = setting.patterns.pattern(m)[j] > 0;
            patternBits[static_cast<std::size_t>(m) * words + j / 64] |= std::uint64_t{set} << (j % 64);
            signs[static_cast<std::size_t>(m) * padded + j] = set ? 1 : -1;
        }
    std::vector<std::uint64_t> stateBits(static_cast<std::size_t>(words));
    for (int j = 0; j < n; ++j)
        stateBits[j / 64] |= std::uint64_t{setting.state[j] > 0} << (j % 64);
    std::vector<std::int32_t> fields(padded);
    std::vector<std::uint64_t> output(static_cast<std::size_t>(words));
    for (auto _ : state) {
        for (int j = 0; j < n; ++j)
            fields[j] = -p * (setting.state[j] > 0 ? 1 : -1);
        for (int m = 0; m < p; ++m) {
            int differing = 0;
            for (int w = 0; w < words; ++w)
                differing += std::popcount(patternBits[static_cast<std::size_t>(m) * words + w] ^ stateBits[w]);
            const std::int32_t overlap = n - 2 * differing;
            const std::int8_t* row = signs.data() + static_cast<std::size_t>(m) * padded;
            for (std::size_t w = 0; w < padded; w += 64)
                for (std::size_t b = 0; b < 64; ++b)
                    fields[w + b] += row[w + b] * overlap;
        }
        for (int w = 0; w < words; ++w) {
            std::uint64_t bits = 0;
            for (int b = 0; b < 64 && 64 * w + b < n; ++b)
                bits |= std::uint64_t{fields[64 * w + b] >= 0} << b;
            output[w] = bits;
        }
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(BM_ReferenceHebbUpdate)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace
