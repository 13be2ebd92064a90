/*
 * Works out each line in double, so no division truncates; ln N would be 0 at one neuron, hence
 * the lower bound of 2.
 */
#include "model/theory/capacity_lines.h"

#include <cmath>

namespace hopfield {

double capacityLine(CapacityLine line, int neurons)
{
    const double n = neurons;
    switch (line) {
    case CapacityLine::ReplicaCritical: return 0.138 * n;
    case CapacityLine::EachPatternExact: return n / (2 * std::log(n));
    case CapacityLine::AllPatternsExact: return n / (4 * std::log(n));
    case CapacityLine::Storkey: return n / std::sqrt(2 * std::log(n));
    case CapacityLine::Projection: return n;
    }
    return n;
}

}  // namespace hopfield
