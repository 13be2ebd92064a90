#pragma once

#include "network/mersenne_twister.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hopfield {

// The networks that the experiments build from random patterns.
inline constexpr int kMinExperimentNeurons = 16;
inline constexpr int kMaxExperimentNeurons = 1024;

// Throws std::invalid_argument for a number of neurons outside those bounds.
void checkExperimentNeurons(int neurons);

// Patterns of +1 and -1 on `neurons` cells, each kept twice: as bits in
// 64-bit words (bit n of word w set where cell 64 w + n holds +1, the bits
// past the last cell 0), for overlaps by counting bits, and as signs, for
// sums over the cells.
class BitPatterns {
public:
    explicit BitPatterns(int neurons);

    int neurons() const { return neurons_; }
    int count() const { return count_; }
    std::span<const std::uint64_t> bits(int pattern) const;
    std::span<const std::int32_t> signs(int pattern) const;

    // The overlap sum over i of x_a(i) x_b(i): the cells less twice those
    // in which they differ.
    int overlap(int a, int b) const;

    void clear();
    // A pattern of even odds, each word from two draws (low half first);
    // the last word's unused bits are drawn and dropped.
    void addRandom(MersenneTwister& generator);

private:
    int neurons_;
    int words_;
    int count_ = 0;
    std::vector<std::uint64_t> bits_;
    std::vector<std::int32_t> signs_;
};

// The cells that one synchronous step flips, summed over every pattern of
// `set` taken as the start, in a network trained by the Hebbian rule on
// `set` with `selfWeight` as each neuron's weight to itself (0, or the
// number of patterns where the rule keeps its own sum). Neuron i's field
// from pattern v is sum over m of x_m(i) overlap(m, v), less the p terms
// x_m(i)^2 x_v(i) of the neuron itself, plus selfWeight x_v(i): p overlaps
// for each start in place of the weights. A field of 0 gives +1.
long long oneStepFlips(const BitPatterns& set, int selfWeight);

}  // namespace hopfield
