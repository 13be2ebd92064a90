// Training and the recognition step on eight random samples of +1 and -1.

#include "network/recognition_run.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace hopfield;

Plane randomPlane(std::mt19937& random)
{
    Plane plane;
    for (auto& column : plane)
        for (auto& cell : column)
            cell = random() % 2 ? kSet : kClear;
    return plane;
}

Network trainedNetwork()
{
    std::mt19937 random(64);
    Network network;
    for (int sample = 0; sample < kSamplePlanes; ++sample)
        network.planes().setPlane(sample, randomPlane(random));
    network.planes().setPlane(kStatePlane, randomPlane(random));
    network.train();
    return network;
}

void BM_Train(benchmark::State& state)
{
    Network network = trainedNetwork();
    for (auto _ : state) {
        network.train();
        benchmark::DoNotOptimize(network.weights().values().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Train);

// Every press after a report still computes all 64 sums and tests them; the
// state no longer moves, so each iteration does the same work.
void BM_RecognitionStepAfterReport(benchmark::State& state)
{
    Network network = trainedNetwork();
    while (network.resultLine().empty())
        network.recognitionStep();
    for (auto _ : state) {
        benchmark::DoNotOptimize(network.recognitionStep());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecognitionStepAfterReport);

// A trained network and a drawing to put into it after each reset.
struct DrawnRun {
    DrawnRun()
    {
        std::mt19937 random(9);
        drawing = randomPlane(random);
    }
    void resetAndDraw()
    {
        network.reset();
        network.planes().setPlane(kStatePlane, drawing);
    }

    Network network = trainedNetwork();
    Plane drawing;
};

// Reset, draw and the first press, which advances: the counted step with both
// tests, the plane moves and the step line. Includes the reset and the drawing.
void BM_ResetDrawAndFirstStep(benchmark::State& state)
{
    DrawnRun run;
    for (auto _ : state) {
        run.resetAndDraw();
        benchmark::DoNotOptimize(run.network.recognitionStep());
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

}  // namespace
