#include "network/sign_update.h"

#include "network/sign_mask.h"
#include "network/vector_clones.h"

#include <array>

namespace hopfield {

HOPFIELD_VECTOR_CLONES Plane signUpdate(const SignSamples& samples, std::uint64_t stateMask, const Plane& state)
{
    std::array<std::int16_t, kNeurons> sums;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            sums[column * kSide + row] = static_cast<std::int16_t>(-kSamplePlanes * state[column][row]);

    std::array<std::int16_t, kSamplePlanes> overlaps;
    for (int s = 0; s < kSamplePlanes; ++s)
        overlaps[s] = static_cast<std::int16_t>(overlap(samples.masks[s], stateMask));
    for (int s = 0; s < kSamplePlanes; ++s)
        for (int cell = 0; cell < kNeurons; ++cell)
            sums[cell] = static_cast<std::int16_t>(sums[cell] + samples.cells[s][cell] * overlaps[s]);

    Plane output;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            output[column][row] = sums[column * kSide + row] < 0 ? kClear : kSet;
    return output;
}

}  // namespace hopfield
