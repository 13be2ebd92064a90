/*
 * Turns the sample planes into two compact forms in one pass, or into nothing if a single cell is
 * not +1 or -1.
 */
#include "network/sign_samples.h"

#include "network/vector_clones.h"

namespace hopfield {

HOPFIELD_VECTOR_CLONES std::optional<SignSamples> signSamplesOf(std::span<const Plane, kSamplePlanes> samples)
{
    SignSamples signs;
    std::uint32_t beyondSign = 0;
    std::array<std::uint8_t, kNeurons> cellBits{};
    for (int k = 0; k < kSamplePlanes; ++k) {
        const FlatCells cells = flatCells(samples[k]);
        for (int cell = 0; cell < kNeurons; ++cell) {
            // Stray bits are gathered instead of returning at once, which keeps the loop free of
            // branches; values cut short by the narrowing are discarded with the rest below.
            beyondSign |= bitsBeyondSign(cells[cell]);
            signs.cells[k][cell] = static_cast<std::int16_t>(cells[cell]);
            cellBits[cell] |= static_cast<std::uint8_t>((cells[cell] > 0) << k);
        }
    }
    if (beyondSign != 0)
        return std::nullopt;
    // Cells run down the columns but neurons along the rows, so cell 1 (column 0, row 1) becomes
    // neuron 8.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            signs.neuronBits[neuronAt(column, row)] = cellBits[column * kSide + row];
    return signs;
}

}  // namespace hopfield
