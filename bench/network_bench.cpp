// Training and the recognition step on eight random samples of +1 and -1, and
// on the same samples with one cell of 5, which takes the 32-bit products and
// sums; beside each, a reference written directly in vector operations
// (network_references.h), run in the same process. A summary at the end gives
// each figure as a multiple of its reference.

#include "model/memory/associative_memory.h"
#include "network/real_update.h"
#include "network/real_weights.h"
#include "network_references.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace hopfield;

// With `otherValue`, sample 3 holds 5 in one cell.
AssociativeMemory trainedMemory(bool otherValue = false)
{
    // The fixed seed gives every benchmark that calls this the same random cells, so a figure and
    // its reference work on like data.
    std::mt19937 random(64);
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = testing_support::randomSigns(random);
    // Set after the samples are drawn and without taking a random word, so the drawing below is
    // the same in both variants.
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
        // Makes the compiler assume the weights are read, so that no round's writes can be dropped
        // as overwritten by the next.
        benchmark::ClobberMemory();
    }
}
void BM_Train(benchmark::State& state) { train(state, false); }
// main looks results up by name; a benchmark renamed here loses its row in the summary without a
// message.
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
    // Needed before every timed press; without it the second round would time a later press
    // instead of the first.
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

// Trains on samples of +1 and -1 held as 32-bit values. main sets BM_TrainOtherValues against it,
// whose samples differ from these in one cell.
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

// Works on bits, which can tell only two values apart, so it takes the samples without the 5 and
// is the measure for BM_Train.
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
    // As unsigned, -1 becomes 4294967295. Products and sums modulo 2^32 keep the bits of the
    // signed ones, and their overflow is defined.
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

// stepPopcount gets no weights, only what signInputs took from the planes before timing, so that
// preparation is not in its figure.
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

// n neurons and n / 8 random patterns of +1 and -1, the memory's load.
PatternRows randomRows(int n)
{
    // The seed is fixed, so two calls with one n return equal patterns. The program's training and
    // its reference thus share their input, and RealNetwork can fetch a stored pattern by a second
    // call.
    std::mt19937 random(28);
    PatternRows rows{n, n / 8, {}};
    for (int cell = 0; cell < n * rows.count; ++cell)
        rows.cells.push_back(random() % 2 ? 1.0 : -1.0);
    return rows;
}

// Shared timing of the three rules. Each round builds a new RealWeights, so creating and
// destroying it is in the time, while the reference below writes into one vector made beforehand.
void trainReal(benchmark::State& state, LearningRule rule)
{
    const PatternRows patterns = randomRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RealWeights weights = trainRealWeights(patterns, {rule, SelfConnections::Zero});
        benchmark::DoNotOptimize(weights.values.data());
        benchmark::ClobberMemory();
    }
}
void BM_TrainCovariance(benchmark::State& state) { trainReal(state, LearningRule::Covariance); }
// The argument is n and becomes part of the name, as in BM_TrainCovariance/64, which is how main
// finds both sizes.
BENCHMARK(BM_TrainCovariance)->Arg(64)->Arg(1024);
void BM_TrainStorkey(benchmark::State& state) { trainReal(state, LearningRule::Storkey); }
BENCHMARK(BM_TrainStorkey)->Arg(64)->Arg(1024);
void BM_TrainProjection(benchmark::State& state) { trainReal(state, LearningRule::Projection); }
BENCHMARK(BM_TrainProjection)->Arg(64)->Arg(1024);

// The one yardstick for all three rules: main divides the covariance, Storkey and projection times
// by it at the same n, so a ratio compares a rule with this routine and not with a reference of
// its own.
void BM_ReferenceTrainOuterF64(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const PatternRows patterns = randomRows(n);
    std::vector<double> weights(static_cast<std::size_t>(n) * n);
    for (auto _ : state) {
        reference::trainOuterF64(patterns.cells, patterns.count, n, weights);
        benchmark::DoNotOptimize(weights.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceTrainOuterF64)->Arg(64)->Arg(1024);

// A network trained by Storkey's rule with the buffers of an update, set up outside the timed
// loop. n must be at least 16: the start state is pattern 1, and the n / 8 patterns must include
// it.
struct RealNetwork {
    explicit RealNetwork(int n)
        : weights(trainRealWeights(randomRows(n), {LearningRule::Storkey, SelfConnections::Zero}))
        , output(static_cast<std::size_t>(n))
        , order(static_cast<std::size_t>(n))
    {
        const PatternRows rows = randomRows(n);
        state.assign(rows.pattern(1).begin(), rows.pattern(1).end());
        std::iota(order.begin(), order.end(), 0);
    }
    RealWeights weights;
    std::vector<double> state;
    std::vector<double> output;
    std::vector<int> order;
};

void BM_RealSynchronousUpdate(benchmark::State& state)
{
    // The update reads `state` and writes `output`, so every round starts from the same state.
    RealNetwork network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        realSynchronousUpdate(network.weights, 0, network.state, network.output);
        benchmark::DoNotOptimize(network.output.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RealSynchronousUpdate)->Arg(64)->Arg(1024);

// Neuron after neuron, each field summed afresh: the same products as the
// synchronous update, one neuron's result waiting for the one before.
void BM_RealOrderedUpdate(benchmark::State& state)
{
    // The state is updated in place and carried into the next round; only the first is sure to
    // start from the stored pattern.
    RealNetwork network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        realOrderedUpdate(network.weights, 0, network.order, network.state);
        benchmark::DoNotOptimize(network.state.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RealOrderedUpdate)->Arg(64)->Arg(1024);

void BM_ReferenceStepF64(benchmark::State& state)
{
    RealNetwork network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        reference::stepF64(network.weights.values, network.weights.neurons, network.state, network.output);
        benchmark::DoNotOptimize(network.output.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceStepF64)->Arg(64)->Arg(1024);

// A press of the memory under a real rule: the planes to neuron values and
// back, the 4,096 products, and the tests.
void BM_RecognitionStepStorkey(benchmark::State& state)
{
    // trainedMemory trains before the rule is changed, so the memory must be trained again to get
    // Storkey weights.
    AssociativeMemory memory = trainedMemory();
    memory.setTraining({LearningRule::Storkey, SelfConnections::Zero});
    memory.train();
    while (!memory.finished())
        memory.press();
    for (auto _ : state) {
        benchmark::DoNotOptimize(memory.press());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecognitionStepStorkey);

// Keeps each benchmark's median time over its repetitions: from the
// repetitions themselves, or from their median where only that is reported.
class MedianTimes : public benchmark::ConsoleReporter {
public:
    // The library calls this with the runs of a benchmark as they finish. The times are noted
    // first, then the base class prints the usual console output.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // run_name leaves out the suffix of an aggregate, so single repetitions and their
            // median share one key.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration)
                times_[name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                reportedMedians_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // A ratio above 1 means the program is slower than its reference: 300 ns against 200 ns prints
    // 1.50. A row is left out when either figure is missing, as when a filter ran only part of the
    // benchmarks.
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
            // A copy is sorted, as the method is const. An even count gives the upper of the two
            // middle times: of 4, the third smallest. The list is never empty, since an entry
            // appears only with its first time.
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
    // Takes the library's own options out of argv; whatever is left is reported as unknown and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Twelve columns match a time of nine characters and " ns" in printRatio's rows.
    std::printf("\n%-34s %12s %12s %6s\n", "Median against its reference", "program", "reference", "ratio");
    reporter.printRatio("Training, +1 and -1 (popcount)", "BM_Train", "BM_ReferenceTrainPopcount");
    reporter.printRatio("Training, other values (int32)", "BM_TrainOtherValues", "BM_ReferenceTrainInt32");
    reporter.printRatio("Step, +1 and -1 (popcount)", "BM_RecognitionStepAfterReport", "BM_ReferenceStepPopcount");
    reporter.printRatio("Step, other values (int32)", "BM_RecognitionStepAfterReportOtherValues",
                        "BM_ReferenceStepInt32");
    for (const char* n : {"64", "1024"}) {
        const std::string size = std::string("/") + n;
        const std::string outer = "BM_ReferenceTrainOuterF64" + size;
        const std::string step = "BM_ReferenceStepF64" + size;
        reporter.printRatio(("Covariance training, N = " + std::string(n)).c_str(), "BM_TrainCovariance" + size, outer);
        reporter.printRatio(("Storkey training, N = " + std::string(n)).c_str(), "BM_TrainStorkey" + size, outer);
        reporter.printRatio(("Projection training, N = " + std::string(n)).c_str(), "BM_TrainProjection" + size, outer);
        reporter.printRatio(("Real synchronous update, N = " + std::string(n)).c_str(),
                            "BM_RealSynchronousUpdate" + size, step);
        reporter.printRatio(("Real ordered update, N = " + std::string(n)).c_str(), "BM_RealOrderedUpdate" + size,
                            step);
    }
    // The memory has 64 neurons, so its press is set against the reference of that size.
    reporter.printRatio("Step, Storkey (real)", "BM_RecognitionStepStorkey", "BM_ReferenceStepF64/64");
    benchmark::Shutdown();
    return 0;
}
