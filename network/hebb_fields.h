#pragma once

#include "network/learning_rule.h"
#include "network/real_update.h"
#include "network/real_weights.h"

#include <random>
#include <span>
#include <vector>

namespace hopfield {

// The updates of realSynchronousUpdate, realOrderedUpdate and
// realStochasticUpdate under the Hebbian weights of patterns of +1 and -1,
// without the N x N weights: neuron j's field is
//   sum over the patterns m of x_m(j) M_m, less p x(j) where the diagonal is zeroed,
// with M_m the pattern's overlap with the state, so that a field takes p
// products and no weight is trained. Every term is an integer, which the
// weights' doubles hold exactly too, so both give the same states, the
// stochastic draws taken alike, one a neuron.
class HebbFields {
public:
    HebbFields(const PatternRows& patterns, SelfConnections selfConnections);

    void synchronousUpdate(double threshold, std::span<const double> state, std::span<double> output) const;
    void orderedUpdate(double threshold, std::span<const int> order, std::span<double> state) const;
    void stochasticUpdate(const StochasticUpdate& update, std::span<const int> order, std::mt19937& noise,
                          std::span<double> state) const;

private:
    // The overlaps of the state with every pattern.
    void overlapsOf(std::span<const double> state, std::vector<int>& overlaps) const;
    int fieldOf(int j, const std::vector<int>& overlaps, double value) const;
    template<typename ValueOf>
    void updateInOrder(std::span<const int> order, std::span<double> state, ValueOf valueOf) const;

    int neurons_;
    int patterns_;
    // The diagonal's term less the p that the overlaps count: -p or 0.
    int ownWeight_;
    // signs_[j * p + m]: x_m(j), neuron after neuron.
    std::vector<int> signs_;
};

}  // namespace hopfield
