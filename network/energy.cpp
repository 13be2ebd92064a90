#include "network/energy.h"

namespace hopfield {

std::int64_t weightedPairs(const WeightMatrix& weights, const Plane& state)
{
    const auto x = [&state](int n) { return std::int64_t{state[columnOfNeuron(n)][rowOfNeuron(n)]}; };
    std::int64_t sum = 0;
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            sum += weights.at(i, j) * (x(i) * x(j));
    return sum;
}

std::int64_t energy(const WeightMatrix& weights, const Plane& state)
{
    // Training makes the matrix symmetric with a zero diagonal, so the sum
    // counts every pair twice and is even.
    return -weightedPairs(weights, state) / 2;
}

}  // namespace hopfield
