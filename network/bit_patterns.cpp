/*
 * Draws random patterns of +1 and -1 and counts the cells a Hebbian network would flip in one
 * step, without building its weights. addRandom appends a pattern to two flat arrays, one of words
 * and one of signs, which bits and signs slice by pattern number. oneStepFlips takes its overlaps
 * from the words and sums its fields over the signs, so both arrays must hold the same patterns in
 * the same order.
 */
#include "network/bit_patterns.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace hopfield {

void checkExperimentNeurons(int neurons)
{
    if (neurons < kMinExperimentNeurons || neurons > kMaxExperimentNeurons)
        throw std::invalid_argument("neurons must lie between " + std::to_string(kMinExperimentNeurons) + " and "
                                    + std::to_string(kMaxExperimentNeurons));
}

BitPatterns::BitPatterns(int neurons)
    : neurons_(neurons)
    , words_((neurons + 63) / 64)
{
}

std::span<const std::uint64_t> BitPatterns::bits(int pattern) const
{
    // The span points into the vector, so a later addRandom, which may reallocate it, leaves it
    // dangling; the same holds for signs.
    return std::span(bits_).subspan(static_cast<std::size_t>(pattern) * static_cast<std::size_t>(words_),
                                    static_cast<std::size_t>(words_));
}

std::span<const std::int32_t> BitPatterns::signs(int pattern) const
{
    return std::span(signs_).subspan(static_cast<std::size_t>(pattern) * static_cast<std::size_t>(neurons_),
                                     static_cast<std::size_t>(neurons_));
}

int BitPatterns::overlap(int a, int b) const
{
    const std::span<const std::uint64_t> first = bits(a);
    const std::span<const std::uint64_t> second = bits(b);
    int differing = 0;
    for (std::size_t w = 0; w < first.size(); ++w)
        differing += std::popcount(first[w] ^ second[w]);
    return neurons_ - 2 * differing;
}

void BitPatterns::clear()
{
    count_ = 0;
    bits_.clear();
    signs_.clear();
}

void BitPatterns::addRandom(MersenneTwister& generator)
{
    for (int w = 0; w < words_; ++w) {
        // Drawn in its own statement, since the operands of | have no fixed order of evaluation
        // and the halves could otherwise swap.
        const std::uint64_t low = generator();
        std::uint64_t word = low | std::uint64_t{generator()} << 32;
        // With 100 neurons the second word has 36 cells left and keeps its low 36 bits; a full
        // word skips the mask, as a shift by 64 is undefined. Stray bits would count as
        // differences in overlap.
        const int cells = neurons_ - 64 * w;
        if (cells < 64)
            word &= (std::uint64_t{1} << cells) - 1;
        bits_.push_back(word);
        for (int n = 0; n < cells && n < 64; ++n)
            signs_.push_back((word >> n & 1) != 0 ? 1 : -1);
    }
    ++count_;
}

long long oneStepFlips(const BitPatterns& set, int selfWeight)
{
    const int p = set.count();
    const auto n = static_cast<std::size_t>(set.neurons());
    std::vector<std::int32_t> field(n);
    std::vector<std::int32_t> overlaps(static_cast<std::size_t>(p));
    long long flips = 0;
    for (int start = 0; start < p; ++start) {
        for (int m = 0; m < p; ++m)
            overlaps[static_cast<std::size_t>(m)] = set.overlap(m, start);
        const std::span<const std::int32_t> state = set.signs(start);
        // Without the diagonal each pattern's own term x_m(i)^2 x_v(i) = x_v(i)
        // leaves every field: p of them.
        const std::int32_t own = selfWeight - p;
        // A single pattern with selfWeight 0 starts at -x(i) and ends at (n - 1) x(i), so nothing
        // flips.
        for (std::size_t i = 0; i < n; ++i)
            field[i] = own * state[i];
        for (int m = 0; m < p; ++m) {
            const std::span<const std::int32_t> signs = set.signs(m);
            const std::int32_t weight = overlaps[static_cast<std::size_t>(m)];
            for (std::size_t i = 0; i < n; ++i)
                field[i] += signs[i] * weight;
        }
        for (std::size_t i = 0; i < n; ++i)
            flips += (field[i] >= 0 ? 1 : -1) != state[i];
    }
    return flips;
}

}  // namespace hopfield
