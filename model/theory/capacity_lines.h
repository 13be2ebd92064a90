#pragma once

namespace hopfield {

// The textbook numbers of patterns a network of `neurons` holds, each drawn
// as a line beside the measured capacity.
enum class CapacityLine {
    // 0.138 N: the load at which the stored patterns stop being near-stable
    // states (Amit, Gutfreund and Sompolinsky).
    ReplicaCritical,
    // N / (2 ln N): each pattern, taken alone, recalled without an error.
    EachPatternExact,
    // N / (4 ln N): all patterns at once recalled without an error.
    AllPatternsExact,
    // N / sqrt(2 ln N): the Storkey rule's counterpart of N / (2 ln N).
    Storkey,
    // N: the projection rule holds any N independent patterns.
    Projection,
};

inline constexpr CapacityLine kCapacityLines[]
    = {CapacityLine::ReplicaCritical, CapacityLine::EachPatternExact, CapacityLine::AllPatternsExact,
       CapacityLine::Storkey, CapacityLine::Projection};

// The line's number of patterns at `neurons` (at least 2).
double capacityLine(CapacityLine line, int neurons);

}  // namespace hopfield
