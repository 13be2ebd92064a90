// Training and the recognition step on eight random samples of +1 and -1, and
// on the same samples with one cell of 5, which takes the 32-bit products and
// sums; beside each, a reference written directly in vector operations
// (network_references.h), run in the same process. A summary at the end gives
// each figure as a multiple of its reference.

#include "model/memory/associative_memory.h"
#include "network_references.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace hopfield;

// With `otherValue`, sample 3 holds 5 in one cell.
AssociativeMemory trainedMemory(bool otherValue = false)
{
    std::mt19937 random(64);
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = testing_support::randomSigns(random);
    if (otherValue)
        samples[3][2][6] = 5;
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.drawInput(testing_support::randomSigns(random));
    memory.train();
    return memory;
}

void train(benchmark::State& state, bool otherValue)
{
    AssociativeMemory memory = trainedMemory(otherValue);
    for (auto _ : state) {
        memory.train();
        benchmark::DoNotOptimize(memory.weights().values().data());
        benchmark::ClobberMemory();
    }
}
void BM_Train(benchmark::State& state) { train(state, false); }
BENCHMARK(BM_Train);
void BM_TrainOtherValues(benchmark::State& state) { train(state, true); }
BENCHMARK(BM_TrainOtherValues);

// Every press after a report still computes all 64 sums and tests them; the
// state no longer moves, so each iteration does the same work.
void stepAfterReport(benchmark::State& state, bool otherValue)
{
    AssociativeMemory memory = trainedMemory(otherValue);
    while (!memory.finished())
        memory.press();
    for (auto _ : state) {
        benchmark::DoNotOptimize(memory.press());
        benchmark::ClobberMemory();
    }
}
void BM_RecognitionStepAfterReport(benchmark::State& state) { stepAfterReport(state, false); }
BENCHMARK(BM_RecognitionStepAfterReport);
void BM_RecognitionStepAfterReportOtherValues(benchmark::State& state) { stepAfterReport(state, true); }
BENCHMARK(BM_RecognitionStepAfterReportOtherValues);

// A trained network and a drawing to put into it after each reset.
struct DrawnRun {
    DrawnRun()
    {
        std::mt19937 random(9);
        drawing = testing_support::randomSigns(random);
    }
    void resetAndDraw()
    {
        memory.reset();
        memory.drawInput(drawing);
    }

    AssociativeMemory memory = trainedMemory();
    Plane drawing;
};

// Reset, draw and the first press, which advances: the counted step with both
// tests, the plane moves and the result picture. Includes the reset and the drawing.
void BM_ResetDrawAndFirstStep(benchmark::State& state)
{
    DrawnRun run;
    for (auto _ : state) {
        run.resetAndDraw();
        benchmark::DoNotOptimize(run.memory.press());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetDrawAndFirstStep);

// What the previous benchmark spends outside the step.
void BM_ResetAndDraw(benchmark::State& state)
{
    DrawnRun run;
    for (auto _ : state) {
        run.resetAndDraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetAndDraw);

void BM_ReferenceTrainInt32(benchmark::State& state)
{
    alignas(64) const auto samples = reference::neuronValues(trainedMemory().planes());
    alignas(64) WeightValues weights;
    for (auto _ : state) {
        reference::trainInt32(samples, weights);
        benchmark::DoNotOptimize(weights.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceTrainInt32);

void BM_ReferenceTrainPopcount(benchmark::State& state)
{
    const auto bits = reference::neuronBytes(trainedMemory().planes());
    alignas(64) WeightValues weights;
    for (auto _ : state) {
        reference::trainPopcount(bits, weights);
        benchmark::DoNotOptimize(weights.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceTrainPopcount);

void BM_ReferenceStepInt32(benchmark::State& state)
{
    const AssociativeMemory memory = trainedMemory();
    alignas(64) std::array<std::uint32_t, kNeurons> x;
    for (int n = 0; n < kNeurons; ++n)
        x[n] = static_cast<std::uint32_t>(memory.planes().neuron(kStatePlane, n));
    alignas(64) std::array<std::int32_t, kNeurons> output;
    for (auto _ : state) {
        reference::stepInt32(memory.weights().values(), x, output);
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceStepInt32);

void BM_ReferenceStepPopcount(benchmark::State& state)
{
    alignas(64) const auto inputs = reference::signInputs(trainedMemory().planes());
    alignas(64) std::array<std::int32_t, kNeurons> output;
    for (auto _ : state) {
        reference::stepPopcount(inputs, output);
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceStepPopcount);

// Keeps each benchmark's median time over its repetitions: from the
// repetitions themselves, or from their median where only that is reported.
class MedianTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration)
                times_[name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                reportedMedians_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* what, const std::string& measured, const std::string& reference) const
    {
        const auto m = median(measured);
        const auto r = median(reference);
        if (m && r)
            std::printf("%-34s %9.1f ns %9.1f ns %6.2f\n", what, *m, *r, *m / *r);
    }

private:
    std::optional<double> median(const std::string& name) const
    {
        if (const auto found = times_.find(name); found != times_.end()) {
            std::vector<double> times = found->second;
            std::sort(times.begin(), times.end());
            return times[times.size() / 2];
        }
        if (const auto found = reportedMedians_.find(name); found != reportedMedians_.end())
            return found->second;
        return std::nullopt;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> reportedMedians_;
};

}  // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-34s %12s %12s %6s\n", "Median against its reference", "program", "reference", "ratio");
    reporter.printRatio("Training, +1 and -1 (popcount)", "BM_Train", "BM_ReferenceTrainPopcount");
    reporter.printRatio("Training, other values (int32)", "BM_TrainOtherValues", "BM_ReferenceTrainInt32");
    reporter.printRatio("Step, +1 and -1 (popcount)", "BM_RecognitionStepAfterReport", "BM_ReferenceStepPopcount");
    reporter.printRatio("Step, other values (int32)", "BM_RecognitionStepAfterReportOtherValues",
                        "BM_ReferenceStepInt32");
    benchmark::Shutdown();
    return 0;
}
