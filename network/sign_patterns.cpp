#include "network/sign_patterns.h"

#include "network/vector_clones.h"

#include <bit>
#include <cstring>

namespace hopfield {

SignPatterns signPatternsOf(const SignSamples& samples)
{
    SignPatterns patterns{};
    for (int k = 0; k < kSamplePlanes; ++k) {
        for (int n = 0; n < kNeurons; ++n) {
            const bool set = (samples.neuronBits[n] >> k & 1U) != 0;
            patterns.bits[k] |= PatternBits{set} << n;
            patterns.signs[k][n] = static_cast<std::int16_t>(set ? kSet : kClear);
        }
    }
    return patterns;
}

namespace {

// Bit i of the result from byte i of the 64 bytes, each 0 or 1: the
// multiplication gathers eight bytes' low bits into its top byte, without
// carries, as no two products of a byte's bit and the constant's bits meet.
PatternBits packedBytes(const std::array<std::uint8_t, kNeurons>& bytes)
{
    PatternBits bits = 0;
    for (int group = 0; group < kNeurons / 8; ++group) {
        // Byte i at bits 8i: one load where the order is little-endian, which
        // the compiler does not see in the loop.
        std::uint64_t eight = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&eight, bytes.data() + 8 * group, sizeof eight);
        } else {
            for (int i = 0; i < 8; ++i)
                eight |= std::uint64_t{bytes[8 * group + i]} << (8 * i);
        }
        bits |= (eight * 0x0102040810204080U >> 56) << (8 * group);
    }
    return bits;
}

}  // namespace

// Written for the vectoriser: neuron j's sum of the samples' terms, S(j),
// lies in 16 bits, and the last term is left out of the loops, since S(j) - 8
// x(j) is 0 or more exactly where S(j) >= 8 for a set neuron and S(j) >= -8
// for a clear one.
HOPFIELD_VECTOR_CLONES PatternBits signUpdate(const SignPatterns& samples, PatternBits state)
{
    std::array<std::int16_t, kSamplePlanes> overlaps;
    for (int s = 0; s < kSamplePlanes; ++s)
        overlaps[s] = static_cast<std::int16_t>(kNeurons - 2 * std::popcount(state ^ samples.bits[s]));
    std::array<std::uint8_t, kNeurons> setAtPlus;
    std::array<std::uint8_t, kNeurons> setAtMinus;
    for (int n = 0; n < kNeurons; ++n) {
        std::int16_t sum = 0;
        for (int s = 0; s < kSamplePlanes; ++s)
            sum = static_cast<std::int16_t>(sum + samples.signs[s][n] * overlaps[s]);
        setAtPlus[n] = sum >= kSamplePlanes;
        setAtMinus[n] = sum >= -kSamplePlanes;
    }
    return (state & packedBytes(setAtPlus)) | (~state & packedBytes(setAtMinus));
}

}  // namespace hopfield
