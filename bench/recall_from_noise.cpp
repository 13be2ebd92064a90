// Measures how often each sample comes back exactly from k flipped cells,
// k = 0 to 16, and prints the figures as a markdown table.
//
// Usage: recall_from_noise [sample file]   (default: the bundled examples/ss.txt)
//
// Every trial goes through the recognition run as the window drives it:
// reset, draw the noisy pattern into the state plane, press "Распознать"
// until the run has finished. A trial counts as recalled when
// the state plane then equals the sample in all 64 cells. The generator is
// std::mt19937 with a fixed seed and the cells are chosen by this program's
// own uniform draw, so the table is the same on every platform.

#include "model/associative_memory.h"
#include "samples/sample_file_error.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

namespace {

using namespace hopfield;

constexpr int kMaxFlips = 16;
constexpr int kTrials = 1000;
constexpr std::uint32_t kSeed = 64;

// A uniform integer in [0, bound), by rejection, since the standard
// distributions differ between libraries.
std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound)
{
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
    for (;;) {
        const std::uint32_t draw = generator();
        if (draw >= limit)
            return draw % bound;
    }
}

// The sample with `flips` distinct cells inverted, chosen by a partial Fisher-Yates shuffle.
Plane withFlippedCells(const Plane& sample, int flips, std::mt19937& generator)
{
    std::array<int, kNeurons> neurons;
    std::iota(neurons.begin(), neurons.end(), 0);
    Plane noisy = sample;
    for (int f = 0; f < flips; ++f) {
        const int pick = f + static_cast<int>(uniformBelow(generator, static_cast<std::uint32_t>(kNeurons - f)));
        std::swap(neurons[f], neurons[pick]);
        std::int32_t& cell = noisy[columnOfNeuron(neurons[f])][rowOfNeuron(neurons[f])];
        cell = -cell;
    }
    return noisy;
}

bool recalled(AssociativeMemory& memory, const Plane& sample, const Plane& noisy)
{
    memory.reset();
    memory.drawInput(noisy);
    while (!memory.finished())
        memory.press();
    return memory.state() == sample;
}

void printTable(AssociativeMemory& memory)
{
    std::mt19937 generator(kSeed);

    std::printf("Exact recall in %%: samples 1 to %d in file order, %d trials per sample and row, "
                "std::mt19937 seed %u\n\n",
                kSamplePlanes, kTrials, static_cast<unsigned>(kSeed));
    std::printf("| flipped cells |");
    for (int sample = 1; sample <= kSamplePlanes; ++sample)
        std::printf(" %d |", sample);
    std::printf(" all |\n|---:|");
    for (int sample = 0; sample <= kSamplePlanes; ++sample)
        std::printf("---:|");
    std::printf("\n");

    for (int flips = 0; flips <= kMaxFlips; ++flips) {
        std::printf("| %d |", flips);
        int total = 0;
        for (int sample = 0; sample < kSamplePlanes; ++sample) {
            const Plane& pattern = memory.sample(sample);
            int hits = 0;
            for (int trial = 0; trial < kTrials; ++trial)
                hits += recalled(memory, pattern, withFlippedCells(pattern, flips, generator));
            total += hits;
            std::printf(" %.1f |", 100.0 * hits / kTrials);
        }
        std::printf(" %.2f |\n", 100.0 * total / (kTrials * kSamplePlanes));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string fileName = argc > 1 ? argv[1] : HOPFIELD_EXAMPLE_SAMPLE_FILE;
    AssociativeMemory memory;
    try {
        memory.loadSamplesAndTrain(fileName);
    } catch (const SampleFileError& error) {
        std::fprintf(stderr, "%s: %s\n", fileName.c_str(), error.what());
        return 1;
    }
    printTable(memory);
    return 0;
}
