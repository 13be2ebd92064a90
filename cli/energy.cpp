#include "cli/energy.h"

namespace hopfield::cli {

std::int64_t networkEnergy(const WeightMatrix& weights, const PlaneStore& planes, int plane)
{
    std::int64_t sum = 0;
    for (int i = 0; i < kNeurons; ++i) {
        for (int j = 0; j < kNeurons; ++j) {
            const std::int64_t signs = std::int64_t{planes.neuron(plane, i)} * planes.neuron(plane, j);
            sum += weights.at(i, j) * signs;
        }
    }
    // Training makes the matrix symmetric with a zero diagonal, so the sum
    // counts every pair twice and is even.
    return -sum / 2;
}

}  // namespace hopfield::cli
