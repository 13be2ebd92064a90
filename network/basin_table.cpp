/*
 * Measures how often noisy samples are recalled, using a network of its own trained once on copies
 * of the given samples. For each number of flips and each sample it draws noisy inputs from one
 * seeded generator, runs each to its end and counts the recalls in the table. shareOfAll then
 * pools one row over the samples.
 */
#include "network/basin_table.h"

#include "network/flipped_cells.h"
#include "network/recognition_run.h"

#include <random>
#include <stdexcept>
#include <string>

namespace hopfield {
namespace {

bool recalled(Network& network, const Plane& sample, const Plane& noisy)
{
    network.reset();
    network.planes().setPlane(kStatePlane, noisy);
    // The press that brings the counter to ten always leaves a message.
    while (network.resultLine().empty())
        network.recognitionStep();
    // Compares the state alone, not the message, and a single differing cell makes the trial a
    // miss.
    return network.planes().plane(kStatePlane) == sample;
}

}  // namespace

double BasinTable::shareOfAll(int flips) const
{
    int total = 0;
    for (const int recallsOfSample : recalls[flips])
        total += recallsOfSample;
    return static_cast<double>(total) / (trials * kSamplePlanes);
}

std::optional<BasinTable> measureBasins(const PlaneStore& planes, int trials, std::uint32_t seed, std::stop_token stop,
                                        const BasinProgress& progress)
{
    if (trials < 1 || trials > kMaxBasinTrials)
        throw std::invalid_argument("trials must lie between 1 and " + std::to_string(kMaxBasinTrials));
    Network network;
    for (int k = 0; k < kSamplePlanes; ++k)
        network.planes().setPlane(k, planes.plane(k));
    network.train();

    BasinTable table;
    table.trials = trials;
    table.seed = seed;
    std::mt19937 generator(seed);
    constexpr int kCells = kBasinRows * kSamplePlanes;
    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        for (int k = 0; k < kSamplePlanes; ++k) {
            const Plane& sample = planes.plane(k);
            for (int trial = 0; trial < trials; ++trial) {
                // A stop seen here discards the counts so far; one that comes after the last trial
                // began still yields the table.
                if (stop.stop_requested())
                    return std::nullopt;
                // A recall adds 1. The generator runs on from cell to cell, so another number of
                // trials or loop order changes the later noise for the same seed.
                table.recalls[flips][k] += recalled(network, sample, withFlippedCells(sample, flips, generator));
            }
            if (progress)
                progress(flips * kSamplePlanes + k + 1, kCells);
        }
    }
    return table;
}

}  // namespace hopfield
