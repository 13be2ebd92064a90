#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace hopfield {

// One sample's cells as +1 and -1 in the plane's memory order, column after
// column, narrow so that a vector register holds many of them.
using CellSigns = std::array<std::int16_t, kNeurons>;

// Samples that hold only +1 and -1, in the forms the fast kernels read.
struct SignSamples {
    std::array<std::uint64_t, kSamplePlanes> masks;  // from signMask
    std::array<CellSigns, kSamplePlanes> cells;
};

// Empty when any sample cell holds a value other than +1 and -1.
std::optional<SignSamples> signSamplesOf(std::span<const Plane, kSamplePlanes> samples);

}  // namespace hopfield
