#include "model/basin_table.h"

#include "network/flipped_cells.h"

#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

bool recalled(AssociativeMemory& memory, const Plane& sample, const Plane& noisy)
{
    memory.reset();
    memory.drawInput(noisy);
    // The press that brings the counter to ten always finishes the run.
    while (!memory.finished())
        memory.press();
    return memory.state() == sample;
}

}  // namespace

double BasinTable::shareOfAll(int flips) const
{
    int total = 0;
    for (const int recallsOfSample : recalls[flips])
        total += recallsOfSample;
    return static_cast<double>(total) / (trials * kSamplePlanes);
}

std::optional<BasinTable> measureBasins(const AssociativeMemory& memory, int trials, std::uint32_t seed,
                                        const std::stop_token& stop, const BasinProgress& progress)
{
    if (trials < 1 || trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    AssociativeMemory trained = memory;
    trained.train();

    BasinTable table;
    table.trials = trials;
    table.seed = seed;
    std::mt19937 generator(seed);
    constexpr int kCells = kBasinRows * kSamplePlanes;
    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        for (int k = 0; k < kSamplePlanes; ++k) {
            const Plane& sample = memory.sample(k);
            for (int trial = 0; trial < trials; ++trial) {
                if (stop.stop_requested())
                    return std::nullopt;
                table.recalls[flips][k] += recalled(trained, sample, withFlippedCells(sample, flips, generator));
            }
            if (progress)
                progress(flips * kSamplePlanes + k + 1, kCells);
        }
    }
    return table;
}

}  // namespace hopfield
