#pragma once

#include "model/memory/associative_memory.h"

#include <cstdint>

namespace hopfield {

// Draws sample k (0 to 7) on the input grid, every cell at once: a cell is
// set where the sample holds +1.
void drawSampleAsInput(AssociativeMemory& memory, int sample);

// Flips `flips` distinct random cells of the input grid's picture (0 to 64),
// as that many edits of those cells would: a set cell is cleared, any other
// set. The cells are chosen as the memory test chooses them, from a
// std::mt19937 seeded with `seed`, so a seed repeats the same noise.
void addInputNoise(AssociativeMemory& memory, int flips, std::uint32_t seed);

}  // namespace hopfield
