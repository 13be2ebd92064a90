#pragma once

#include "network/mersenne_twister.h"
#include "network/plane_store.h"

#include <cstdint>
#include <random>
#include <vector>

namespace hopfield {

// `flips` distinct neurons (0 to 64), chosen by a partial Fisher-Yates shuffle
// over the neurons: bit n stands for neuron n. Both generators give the same
// cells for the same seed.
std::uint64_t flippedCellsMask(int flips, std::mt19937& generator);
std::uint64_t flippedCellsMask(int flips, MersenneTwister& generator);

// flippedCellsMask for `count` masks in turn, in two halves: drawFlips takes
// the generator's words at once, copied from its regenerated state, and
// makeFlipMasks the masks from them, each mask's words at a place known in
// advance, so that the shuffles of many masks overlap in the processor.
// Only a word below 64 can be rejected and drawn again; a draw of none takes
// exactly `flips` words a mask, and makeFlipMasks makes the masks from them.
// Otherwise, once in tens of millions of words, drawFlips makes the masks
// itself, drawing further words as the rejections ask.
struct FlipDraw {
    int flips = 0;
    int count = 0;
    std::vector<std::uint32_t> words;
    std::vector<std::uint64_t> masks;
};
void drawFlips(FlipDraw& draw, int flips, int count, MersenneTwister& generator);
void makeFlipMasks(FlipDraw& draw);

// The plane with the neurons of `mask` negated.
Plane withCellsFlipped(const Plane& plane, std::uint64_t mask);

// The plane with `flips` distinct cells negated, those of flippedCellsMask.
Plane withFlippedCells(const Plane& plane, int flips, std::mt19937& generator);

}  // namespace hopfield
