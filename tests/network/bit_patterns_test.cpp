/*
 * Checks BitPatterns, which offers each pattern both as packed bits and as +1 and -1 signs, and
 * the count of cells that one step flips. The expected count comes from flipsThroughWeights, which
 * builds the full weight matrix and multiplies it out, slow but plain. Fixed seeds make the
 * patterns the same in each run.
 */
#include "network/bit_patterns.h"

#include <gtest/gtest.h>

#include <vector>

namespace hopfield {
namespace {

// The flips of one step from each pattern through the weight matrix itself.
long long flipsThroughWeights(const BitPatterns& set, bool keepDiagonal)
{
    const auto n = static_cast<std::size_t>(set.neurons());
    const int p = set.count();
    std::vector<long long> weights(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            for (int m = 0; m < p; ++m)
                if (i != j || keepDiagonal)
                    weights[i * n + j] += set.signs(m)[i] * set.signs(m)[j];
    long long flips = 0;
    for (int v = 0; v < p; ++v) {
        for (std::size_t i = 0; i < n; ++i) {
            long long field = 0;
            for (std::size_t j = 0; j < n; ++j)
                field += weights[i * n + j] * set.signs(v)[j];
            // A field of 0 counts as +1, so a tie flips only a cell that was -1. The comparison
            // adds 1 for each cell that changed.
            flips += (field >= 0 ? 1 : -1) != set.signs(v)[i];
        }
    }
    return flips;
}

TEST(BitPatterns, BitsAndSignsAgreeAndTheTailStaysClear)
{
    MersenneTwister generator(7);
    for (const int neurons : {16, 64, 70, 1024}) {
        BitPatterns set(neurons);
        set.addRandom(generator);
        set.addRandom(generator);
        int agreeing = 0;
        for (int i = 0; i < neurons; ++i) {
            // Cell i is bit i % 64 of word i / 64: cell 69 is bit 5 of word 1.
            const bool bit = (set.bits(1)[static_cast<std::size_t>(i / 64)] >> (i % 64) & 1) != 0;
            EXPECT_EQ(set.signs(1)[static_cast<std::size_t>(i)], bit ? 1 : -1);
            agreeing += set.signs(0)[static_cast<std::size_t>(i)] == set.signs(1)[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(set.overlap(0, 0), neurons) << neurons;
        // Agreeing cells add 1 and the others take 1 off: 10 of 16 agreeing give 10 - 6 = 4.
        EXPECT_EQ(set.overlap(0, 1), 2 * agreeing - neurons) << neurons;
    }
}

TEST(BitPatterns, OneStepFlipsAreThoseOfTheWeightMatrix)
{
    struct Case {
        int neurons;
        int patterns;
    };
    MersenneTwister generator(3);
    // Across a word's end, with few patterns and with many; even cell counts
    // give fields of 0.
    for (const Case c : {Case{16, 1}, Case{16, 8}, Case{70, 9}, Case{70, 40}, Case{130, 30}}) {
        BitPatterns set(c.neurons);
        for (int k = 0; k < c.patterns; ++k)
            set.addRandom(generator);
        EXPECT_EQ(oneStepFlips(set, 0), flipsThroughWeights(set, false)) << c.neurons << " by " << c.patterns;
        // A kept diagonal holds the number of patterns, as each sign times itself adds 1.
        EXPECT_EQ(oneStepFlips(set, c.patterns), flipsThroughWeights(set, true)) << c.neurons << " by " << c.patterns;
    }
}

}  // namespace
}  // namespace hopfield
