/*
 * Computes a step's output from the overlaps between state and samples. The state is checked and
 * narrowed first, then each sample's overlap weights that sample's signs in the sums, whose signs
 * become the output. Everything stays in the plane's memory order, which the samples' cells share,
 * so no neuron numbers are needed.
 */
#include "network/sign_update.h"

#include "network/vector_clones.h"

#include <array>

namespace hopfield {

HOPFIELD_VECTOR_CLONES bool signUpdate(const SignSamples& samples, const Plane& state, Plane& output)
{
    const FlatCells cells = flatCells(state);
    std::uint32_t beyondSign = 0;
    std::array<std::int16_t, kNeurons> x;
    for (int cell = 0; cell < kNeurons; ++cell) {
        beyondSign |= bitsBeyondSign(cells[cell]);
        x[cell] = static_cast<std::int16_t>(cells[cell]);
    }
    if (beyondSign != 0)
        return false;

    std::array<std::int16_t, kSamplePlanes> overlaps;
    for (int s = 0; s < kSamplePlanes; ++s) {
        std::int16_t overlap = 0;
        for (int cell = 0; cell < kNeurons; ++cell)
            overlap = static_cast<std::int16_t>(overlap + samples.cells[s][cell] * x[cell]);
        overlaps[s] = overlap;
    }

    std::array<std::int16_t, kNeurons> sums;
    // Starting from -8 x takes out the diagonal terms that the overlaps include. For a state equal
    // to one sample, with the other overlaps 0, a set cell sums to -8 + 64 = 56 and stays set.
    for (int cell = 0; cell < kNeurons; ++cell)
        sums[cell] = static_cast<std::int16_t>(-kSamplePlanes * x[cell]);
    for (int s = 0; s < kSamplePlanes; ++s)
        for (int cell = 0; cell < kNeurons; ++cell)
            sums[cell] = static_cast<std::int16_t>(sums[cell] + samples.cells[s][cell] * overlaps[s]);

    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            output[column][row] = sums[column * kSide + row] < 0 ? kClear : kSet;
    return true;
}

}  // namespace hopfield
