#include "network/flipped_cells.h"

#include "network/uniform_below.h"
#include "network/vector_clones.h"

#include <array>
#include <bit>

namespace hopfield {

namespace {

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

std::uint64_t flippedCellsMask(int flips, std::mt19937& generator) { return shuffledMask(flips, generator); }

std::uint64_t flippedCellsMask(int flips, MersenneTwister& generator) { return shuffledMask(flips, generator); }

// The copies for wider vectors speed the generator's regeneration and the
// search for a word to reject.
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
