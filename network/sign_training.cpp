#include "network/sign_training.h"

#include "network/vector_clones.h"

namespace hopfield {
namespace {

// Bit counting by halves, which vectorises where std::popcount on a byte does not.
constexpr std::uint8_t bitsSet(std::uint8_t byte)
{
    byte = static_cast<std::uint8_t>(byte - ((byte >> 1) & 0x55U));
    byte = static_cast<std::uint8_t>((byte & 0x33U) + ((byte >> 2) & 0x33U));
    return static_cast<std::uint8_t>((byte + (byte >> 4)) & 0x0FU);
}

}  // namespace

HOPFIELD_VECTOR_CLONES void signWeights(const NeuronSignBits& bits, int samples, WeightValues& weights)
{
    // A copy of its own cannot alias the weights, so the loop needs no check before it vectorises.
    const NeuronSignBits b = bits;
    // The counts are worked out in bytes, so that a vector register holds a
    // whole row of them, and only then widened; through 16 bits, since
    // widening a signed byte reads as a mistake.
    for (int i = 0; i < kNeurons; ++i) {
        for (int j = 0; j < kNeurons; ++j)
            weights[i * kNeurons + j] = static_cast<std::int16_t>(samples - 2 * bitsSet(b[i] ^ b[j]));
        weights[i * kNeurons + i] = 0;
    }
}

}  // namespace hopfield
