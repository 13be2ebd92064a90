// Measures how often each sample comes back exactly from k flipped cells,
// k = 0 to 16, and prints the figures as a markdown table.
//
// Usage: recall_from_noise [sample file]   (default: the bundled examples/ss.txt)
//
// The trials are those of the memory test in the window and of
// `hopfield64-cli basins`, with more of them per cell: the same seed gives
// the same draws.

#include "model/experiments/basin_table.h"
#include "samples/sample_file_error.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace hopfield;

constexpr int kTrials = 1000;
constexpr std::uint32_t kSeed = 64;

void printTable(const AssociativeMemory& memory)
{
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const BasinTable table = *measureBasins(memory, kTrials, kSeed);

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

    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        std::printf("| %d |", flips);
        for (int sample = 0; sample < kSamplePlanes; ++sample)
            std::printf(" %.1f |", 100.0 * table.share(flips, sample));
        std::printf(" %.2f |\n", 100.0 * table.shareOfAll(flips));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string fileName = argc > 1 ? argv[1] : HOPFIELD_EXAMPLE_SAMPLE_FILE;
    AssociativeMemory memory;
    try {
        memory.loadSamples(fileName);
    } catch (const SampleFileError& error) {
        std::fprintf(stderr, "%s: %s\n", fileName.c_str(), error.what());
        return 1;
    }
    printTable(memory);
    return 0;
}
