// Training and the recognition step on eight random samples of +1 and -1.

#include "model/associative_memory.h"
#include "support/sample_values.h"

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

AssociativeMemory trainedMemory()
{
    std::mt19937 random(64);
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = randomPlane(random);
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.drawInput(randomPlane(random));
    memory.train();
    return memory;
}

void BM_Train(benchmark::State& state)
{
    AssociativeMemory memory = trainedMemory();
    for (auto _ : state) {
        memory.train();
        benchmark::DoNotOptimize(memory.weights().values().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Train);

// Every press after a report still computes all 64 sums and tests them; the
// state no longer moves, so each iteration does the same work.
void BM_RecognitionStepAfterReport(benchmark::State& state)
{
    AssociativeMemory memory = trainedMemory();
    while (!memory.finished())
        memory.press();
    for (auto _ : state) {
        benchmark::DoNotOptimize(memory.press());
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

}  // namespace
