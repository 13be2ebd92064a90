/*
 * Draws the random sample set: a share becomes a cell count, and one generator runs on through the
 * samples, so the order of the draws decides the result.
 */
#include "samples/random_samples.h"

#include "network/uniform_below.h"
#include "samples/plane_edits.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

namespace hopfield {

int setCellsForShare(double share)
{
    // 0.3 gives 19.2, then 19.7, so 19 cells.
    return static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * kNeurons + 0.5));
}

SamplePlanes randomSamples(double share, std::uint32_t seed)
{
    const int setCells = setCellsForShare(share);
    std::mt19937 generator(seed);
    SamplePlanes samples;
    for (Plane& sample : samples) {
        std::array<int, kNeurons> order;
        std::iota(order.begin(), order.end(), 0);
        sample = planeOf(kClear);
        for (int i = 0; i < setCells; ++i) {
            // Places below i hold neurons already taken, so drawing from i on picks no neuron
            // twice.
            const auto chosen = i + static_cast<int>(uniformBelow(generator, static_cast<std::uint32_t>(kNeurons - i)));
            std::swap(order[i], order[chosen]);
            sample[columnOfNeuron(order[i])][rowOfNeuron(order[i])] = kSet;
        }
    }
    return samples;
}

}  // namespace hopfield
