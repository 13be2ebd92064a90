/*
 * Puts pictures into the memory's input, either a whole sample or the drawing shown with some
 * cells flipped.
 */
#include "model/memory/input_drawings.h"

#include "network/flipped_cells.h"

#include <random>

namespace hopfield {

void drawSampleAsInput(AssociativeMemory& memory, int sample) { memory.drawInput(memory.sample(sample)); }

void addInputNoise(AssociativeMemory& memory, int flips, std::uint32_t seed)
{
    // A cell never drawn since the start shows clear.
    const Plane shown = asDrawing(memory.inputPicture());
    std::mt19937 generator(seed);
    const Plane noisy = withFlippedCells(shown, flips, generator);
    // Only the cells that differ are drawn, so after an advance the rest of the state keeps the
    // network's output.
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            if (noisy[column][row] != shown[column][row])
                memory.drawInputCell(column, row, noisy[column][row] == kSet);
}

}  // namespace hopfield
