#pragma once

#include "network/learning_rule.h"
#include "network/real_update.h"
#include "network/real_weights.h"

#include <cstdint>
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
    // The overlaps of the state with every pattern, from counts of differing bits.
    void overlapsOf(std::span<const double> state, std::vector<std::int32_t>& overlaps) const;
    template<typename ValueOf>
    void updateInOrder(std::span<const int> order, std::span<double> state, ValueOf valueOf) const;

    int neurons_;
    int patterns_;
    // The rows padded to whole words of 64 neurons, the padding 0.
    int words_;
    // The diagonal's term less the p that the overlaps count: -p or 0.
    std::int32_t ownWeight_;
    // bits_[m * words + w]: pattern m's neurons 64 w to 64 w + 63 set where +1.
    std::vector<std::uint64_t> bits_;
    // byPattern_[m * 64 words + j] and byNeuron_[j * p + m]: x_m(j).
    std::vector<std::int8_t> byPattern_;
    std::vector<std::int8_t> byNeuron_;
};

}  // namespace hopfield
