#pragma once

#include "model/memory/associative_memory.h"
#include "network/plane_store.h"

#include <cstdint>
#include <random>
#include <span>

namespace hopfield {

// Of the p · trials patterns stored for one p: how many are fixed points of
// the network trained on their set, and how many a run brings back exactly.
struct CapacityRow {
    int patterns = 0;
    int stored = 0;
    int stable = 0;
    int recalled = 0;

    double stableShare() const { return static_cast<double>(stable) / stored; }
    double recalledShare() const { return static_cast<double>(recalled) / stored; }
    bool operator==(const CapacityRow&) const = default;
};

// One set of patterns, trained by the Hebbian rule: counts the fixed points,
// and the patterns that a run as the window makes it (reset, draw the pattern
// with the cells of its mask in `flips` flipped, press until the run has
// finished) brings back exactly. `order` draws the neuron orders of
// asynchronous presses.
CapacityRow countPatternSet(std::span<const Plane> patterns, std::span<const std::uint64_t> flips, UpdateMode update,
                            std::mt19937& order);

}  // namespace hopfield
