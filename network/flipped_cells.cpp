#include "network/flipped_cells.h"

#include "network/vector_clones.h"

#include <array>
#include <bit>

namespace hopfield {

namespace {

// What rejection needs of a bound, worked out once for the bounds of a
// shuffle of the neurons: the draws below 2^32 mod bound are rejected, and
// a draw's remainder comes from three multiplications (Lemire's), not two
// divisions, which took most of a memory test's drawing.
struct Bound {
    std::uint32_t bound = 1;
    std::uint32_t limit = 0;
    std::uint64_t inverse = 0;  // floor((2^64 - 1) / bound) + 1, modulo 2^64

    constexpr Bound() = default;
    constexpr explicit Bound(std::uint32_t b)
        : bound(b)
        , limit(-b % b)
        , inverse(~std::uint64_t{0} / b + 1)
    {
    }

    // draw mod bound: the high 64 bits of (inverse * draw mod 2^64) * bound.
    constexpr std::uint32_t remainder(std::uint32_t draw) const
    {
        const std::uint64_t fraction = inverse * draw;
        const std::uint64_t low = (fraction & 0xFFFFFFFFU) * bound;
        return static_cast<std::uint32_t>(((fraction >> 32) * bound + (low >> 32)) >> 32);
    }
};

constexpr auto kNeuronBounds = [] {
    std::array<Bound, kNeurons + 1> bounds;
    for (std::uint32_t b = 1; b <= kNeurons; ++b)
        bounds[b] = Bound(b);
    return bounds;
}();

template<class Generator>
std::uint32_t drawBelow(Generator& generator, const Bound& bound)
{
    for (;;) {
        const std::uint32_t draw = generator();
        if (draw >= bound.limit)
            return bound.remainder(draw);
    }
}

constexpr auto kNeuronsInOrder = [] {
    std::array<std::uint8_t, kNeurons> neurons{};
    for (int n = 0; n < kNeurons; ++n)
        neurons[n] = static_cast<std::uint8_t>(n);
    return neurons;
}();

template<class Generator>
std::uint64_t shuffledMask(int flips, Generator& generator)
{
    // A swap would also write the chosen neuron to place f, which no later
    // step reads.
    std::array<std::uint8_t, kNeurons> neurons = kNeuronsInOrder;
    std::uint64_t mask = 0;
    for (int f = 0; f < flips; ++f) {
        const auto pick = static_cast<std::size_t>(f) + drawBelow(generator, kNeuronBounds[kNeurons - f]);
        mask |= std::uint64_t{1} << neurons[pick];
        neurons[pick] = neurons[f];
    }
    return mask;
}

}  // namespace

std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound)
{
    return bound <= kNeurons ? drawBelow(generator, kNeuronBounds[bound]) : drawBelow(generator, Bound(bound));
}

std::uint64_t flippedCellsMask(int flips, std::mt19937& generator) { return shuffledMask(flips, generator); }

std::uint64_t flippedCellsMask(int flips, MersenneTwister& generator) { return shuffledMask(flips, generator); }

// The copies for wider vectors speed the generator's regeneration, the one
// part that no two threads can share.
HOPFIELD_VECTOR_CLONES void drawFlips(FlipDraw& draw, int flips, int count, MersenneTwister& generator)
{
    draw.flips = flips;
    draw.count = count;
    draw.words.resize(static_cast<std::size_t>(flips) * static_cast<std::size_t>(count));
    generator.fill(draw.words);
    draw.masks.clear();
    // A loop without an early exit, which the compiler vectorises.
    bool anyBelow = false;
    for (const std::uint32_t word : draw.words)
        anyBelow |= word < kNeurons;
    if (!anyBelow)
        return;
    // Every mask takes at least `flips` words, so the masks take all those
    // drawn before any further one.
    std::size_t next = 0;
    const auto wordsThenGenerator = [&] { return next < draw.words.size() ? draw.words[next++] : generator(); };
    for (int mask = 0; mask < count; ++mask)
        draw.masks.push_back(shuffledMask(flips, wordsThenGenerator));
}

void makeFlipMasks(FlipDraw& draw)
{
    if (draw.masks.size() == static_cast<std::size_t>(draw.count))
        return;
    std::size_t next = 0;
    const auto words = [&] { return draw.words[next++]; };
    draw.masks.resize(static_cast<std::size_t>(draw.count));
    for (std::uint64_t& mask : draw.masks)
        mask = shuffledMask(draw.flips, words);
}

Plane withCellsFlipped(const Plane& plane, std::uint64_t mask)
{
    Plane flipped = plane;
    for (; mask != 0; mask &= mask - 1) {
        const int n = std::countr_zero(mask);
        std::int32_t& cell = flipped[columnOfNeuron(n)][rowOfNeuron(n)];
        // Negated modulo 2^32: the smallest 32-bit value, which a sample file
        // may hold, stays itself rather than overflowing.
        cell = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(cell));
    }
    return flipped;
}

Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator)
{
    return withCellsFlipped(plane, flippedCellsMask(flips, generator));
}

}  // namespace hopfield
