#pragma once

#include "model/memory/associative_memory.h"

namespace hopfield::testing_support {

// E = -1/2 sum over i and j of w(i, j) x(i) x(j) + threshold * sum of x(i),
// written out from the weights the memory shows, the diagonal included.
inline double energyWrittenOut(const AssociativeMemory& memory, const Plane& x, double threshold)
{
    const auto value = [&x](int n) { return static_cast<double>(x[columnOfNeuron(n)][rowOfNeuron(n)]); };
    double energy = 0;
    for (int i = 0; i < kNeurons; ++i) {
        for (int j = 0; j < kNeurons; ++j)
            energy -= 0.5 * memory.weights().value(i, j) * value(i) * value(j);
        energy += threshold * value(i);
    }
    return energy;
}

// h(j) = sum over i of w(i, j) x(i), written out from the weights the memory shows.
inline double fieldWrittenOut(const AssociativeMemory& memory, const Plane& x, int j)
{
    double field = 0;
    for (int i = 0; i < kNeurons; ++i)
        field += memory.weights().value(i, j) * x[columnOfNeuron(i)][rowOfNeuron(i)];
    return field;
}

// m = 2 * (share of equal cells) - 1, counted cell by cell.
inline double overlapCounted(const Plane& sample, const Plane& x)
{
    int equal = 0;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            equal += sample[column][row] == x[column][row];
    return 2.0 * equal / kNeurons - 1;
}

}  // namespace hopfield::testing_support
