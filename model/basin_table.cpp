/*
 * Measures how many flipped cells each sample can bear and still be recalled. measureBasins checks
 * its bounds, trains a copy of the memory and sends noisy samples through trialEnd, which resets
 * the network and presses until the run has finished. One generator feeds the trials in turn, so
 * changing the nesting of the loops changes the table a seed gives.
 */
#include "model/basin_table.h"

#include "network/flipped_cells.h"

#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

RecallEnd trialEnd(AssociativeMemory& memory, int sample, const Plane& noisy)
{
    memory.reset();
    memory.drawInput(noisy);
    // The press that brings the counter to ten always finishes the run.
    while (!memory.finished())
        memory.press();
    return recallEnd(memory.planes(), sample, memory.state(), memory.outcome());
}

void checkBounds(int trials, int maxFlips)
{
    if (trials < 1 || trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    if (maxFlips < 0 || maxFlips > kNeurons)
        throw std::invalid_argument("flipped cells must lie between 0 and " + std::to_string(kNeurons));
    // The separate ranges are not enough: 64 flips mean 65 * 8 = 520 runs for each trial, so the
    // total has its own limit.
    if (1LL * trials * (maxFlips + 1) * kSamplePlanes > kMaxRecognitionRuns)
        throw std::invalid_argument("at most " + std::to_string(kMaxRecognitionRuns) + " runs in all");
}

}  // namespace

double BasinTable::shareOfAll(int flips) const
{
    int total = 0;
    for (int k = 0; k < kSamplePlanes; ++k)
        total += recalls(flips, k);
    return static_cast<double>(total) / (trials * kSamplePlanes);
}

std::optional<BasinTable> measureBasins(const AssociativeMemory& memory, int trials, std::uint32_t seed,
                                        const std::stop_token& stop, const BasinProgress& progress, int maxFlips)
{
    checkBounds(trials, maxFlips);
    // The caller's memory is const and stays untouched: training and pressing happen on this copy.
    AssociativeMemory trained = memory;
    trained.train();

    BasinTable table;
    table.trials = trials;
    table.seed = seed;
    table.census.resize(static_cast<std::size_t>(maxFlips) + 1);
    std::mt19937 generator(seed);
    const int cells = (maxFlips + 1) * kSamplePlanes;
    for (int flips = 0; flips <= maxFlips; ++flips) {
        for (int k = 0; k < kSamplePlanes; ++k) {
            const Plane& sample = memory.sample(k);
            RecallCensus& census = table.census[flips][k];
            for (int trial = 0; trial < trials; ++trial) {
                // Asked before each trial; a stop drops the counts so far rather than return a
                // partial table.
                if (stop.stop_requested())
                    return std::nullopt;
                ++census[static_cast<int>(trialEnd(trained, k, withFlippedCells(sample, flips, generator)))];
            }
            // An empty std::function tests false, so progress may be left out.
            if (progress)
                progress(flips * kSamplePlanes + k + 1, cells);
        }
    }
    return table;
}

}  // namespace hopfield
