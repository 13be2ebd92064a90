#pragma once

#include "network/plane_store.h"
#include "network/update_order.h"
#include "network/weight_matrix.h"

#include <cstdint>
#include <span>

namespace hopfield {

// Of the p · trials patterns stored for one p: how many are fixed points of
// the network trained on their set, how many a run brings back exactly, and
// how near the runs end to their patterns.
struct CapacityRow {
    int patterns = 0;
    int stored = 0;
    int stable = 0;
    int recalled = 0;
    // The sum over the stored patterns of the overlap of the run's last
    // state x with its pattern xi, sum over i of x(i) xi(i).
    long long finalOverlap = 0;

    double stableShare() const { return static_cast<double>(stable) / stored; }
    double recalledShare() const { return static_cast<double>(recalled) / stored; }
    // The overlap m = (1 / N) sum over i of x(i) xi(i), averaged over the runs.
    double meanOverlap(int neurons) const
    {
        return static_cast<double>(finalOverlap) / (static_cast<double>(stored) * neurons);
    }
    bool operator==(const CapacityRow&) const = default;
};

// One set of patterns, trained by `training` into `weights`: counts the
// fixed points of the synchronous update, and the patterns that a run as the
// window makes it (reset, draw the pattern with the cells of its mask in
// `flips` flipped, press until the run has finished) brings back exactly.
// `generators` draw the presses' neuron orders and stochastic draws.
CapacityRow countPatternSet(std::span<const Plane> patterns, std::span<const std::uint64_t> flips,
                            const Training& training, const Dynamics& dynamics, WeightMatrix& weights,
                            UpdateGenerators& generators);

}  // namespace hopfield
