#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace hopfield {

// Zero exactly for +1 and -1, for which x + 1 is 0 or 2; unsigned, so no value overflows.
constexpr std::uint32_t bitsBeyondSign(std::int32_t value) { return (static_cast<std::uint32_t>(value) + 1U) & ~2U; }

// One sample's cells as +1 and -1 in the plane's memory order, column after
// column, narrow so that a vector register holds many of them.
using CellSigns = std::array<std::int16_t, kNeurons>;

// For each neuron, bit k set where sample k holds +1 there.
using NeuronSignBits = std::array<std::uint8_t, kNeurons>;

// Samples that hold only +1 and -1, in the forms the fast kernels read.
struct SignSamples {
    std::array<CellSigns, kSamplePlanes> cells;  // for the step
    NeuronSignBits neuronBits;  // for training
};

// Empty when any sample cell holds a value other than +1 and -1.
std::optional<SignSamples> signSamplesOf(std::span<const Plane, kSamplePlanes> samples);

}  // namespace hopfield
