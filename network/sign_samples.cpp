#include "network/sign_samples.h"

#include "network/sign_mask.h"
#include "network/vector_clones.h"

#include <cstring>

namespace hopfield {

HOPFIELD_VECTOR_CLONES std::optional<SignSamples> signSamplesOf(std::span<const Plane, kSamplePlanes> samples)
{
    SignSamples signs;
    for (int k = 0; k < kSamplePlanes; ++k) {
        const auto mask = signMask(samples[k]);
        if (!mask)
            return std::nullopt;
        signs.masks[k] = *mask;
        // One flat loop over the cells vectorises where a loop over columns and rows does not.
        std::array<std::int32_t, kNeurons> cells;
        std::memcpy(cells.data(), samples[k].data(), sizeof cells);
        for (int cell = 0; cell < kNeurons; ++cell)
            signs.cells[k][cell] = static_cast<std::int16_t>(cells[cell]);
    }
    return signs;
}

}  // namespace hopfield
