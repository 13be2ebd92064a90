#pragma once

// The training and the step written directly in vector operations, as
// yardsticks for the program's own loops: the same 32-bit products and sums,
// and the count of differing bits that samples of +1 and -1 allow. They start
// from inputs already laid out as they need them, and the step stops at the
// output, so the program, which also lays out its inputs and tests its
// output, is measured against a little less work than its own.

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hopfield::reference {

// Every sample's neuron values, neuron 0 first.
using NeuronValues = std::array<std::array<std::uint32_t, kNeurons>, kSamplePlanes>;
NeuronValues neuronValues(const PlaneStore& planes);
void trainInt32(const NeuronValues& samples, WeightValues& weights);
// Outputs in the neurons' order.
void stepInt32(const WeightValues& weights, const std::array<std::uint32_t, kNeurons>& state,
               std::array<std::int32_t, kNeurons>& output);

// The eight samples as bits, for each neuron one byte, bit k for sample k.
std::array<std::uint8_t, kNeurons> neuronBytes(const PlaneStore& planes);
void trainPopcount(const std::array<std::uint8_t, kNeurons>& bits, WeightValues& weights);

// The samples' and the state's cells as masks, and the samples as 16-bit signs.
struct SignInputs {
    std::array<std::uint64_t, kSamplePlanes> sampleMasks;
    std::array<std::array<std::int16_t, kNeurons>, kSamplePlanes> sampleSigns;
    std::uint64_t stateMask;
    std::array<std::int16_t, kNeurons> stateSigns;
};
SignInputs signInputs(const PlaneStore& planes);
void stepPopcount(const SignInputs& inputs, std::array<std::int32_t, kNeurons>& output);

// The real rules' two costly loops on n neurons (a multiple of 8), weights
// row after row: the sum of each pattern's outer product with itself, and
// one synchronous update that clears a neuron whose field is below 0.
void trainOuterF64(const std::vector<double>& patterns, int count, int n, std::vector<double>& weights);
void stepF64(const std::vector<double>& weights, int n, const std::vector<double>& state, std::vector<double>& output);

}  // namespace hopfield::reference
