/*
 * Computes the Hopfield network's training and its one step in several ways that suit vector
 * registers. The planes are first converted into the layout a method wants: 32-bit words, one byte
 * per neuron, or masks with 16-bit signs. The training methods then fill the weights row by row,
 * and the step methods write +1 or -1 per neuron. The integer training clears the diagonal after
 * each row, and stepPopcount, which uses no weights, subtracts that diagonal instead. The two
 * loops on doubles take flat vectors whose size the caller has already set.
 */
#include "network_references.h"

#include "network/vector_clones.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace hopfield::reference {
namespace {

// GCC's vector types: every operation works on all lanes, in whatever
// registers the clone being compiled has (two AVX2 registers per type here).
using U32x16 = std::uint32_t __attribute__((vector_size(64)));
using I32x16 = std::int32_t __attribute__((vector_size(64)));
using I16x32 = std::int16_t __attribute__((vector_size(64)));
using F64x8 = double __attribute__((vector_size(64)));
constexpr int kLanes32 = 16;
constexpr int kLanes16 = 32;

template<class Vector, class T>
[[gnu::always_inline]] inline Vector load(const T* from)
{
    // Copying through memcpy lets the source have any alignment and avoids reading an array
    // through a pointer to another type.
    Vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

template<class Vector, class T>
[[gnu::always_inline]] inline void store(const Vector& v, T* to)
{
    std::memcpy(to, &v, sizeof v);
}

std::uint64_t maskOf(const Plane& plane)
{
    std::uint64_t mask = 0;
    // Bit n stands for neuron n, so masks of different planes can be compared by XOR. A cell of 0
    // leaves its bit clear, just as -1 does.
    for (int n = 0; n < kNeurons; ++n)
        mask |= std::uint64_t{plane[columnOfNeuron(n)][rowOfNeuron(n)] > 0} << n;
    return mask;
}

}  // namespace

NeuronValues neuronValues(const PlaneStore& planes)
{
    NeuronValues values;
    // The cast turns -1 into 2^32 - 1. Products and sums modulo 2^32 still have the bits of the
    // signed result: (2^32 - 1) squared wraps to 1.
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            values[k][n] = static_cast<std::uint32_t>(planes.neuron(k, n));
    return values;
}

HOPFIELD_VECTOR_CLONES void trainInt32(const NeuronValues& samples, WeightValues& weights)
{
    for (int j = 0; j < kNeurons; ++j) {
        U32x16 row[4] = {};
        for (int k = 0; k < kSamplePlanes; ++k)
            for (int q = 0; q < 4; ++q)
                row[q] += load<U32x16>(&samples[k][q * kLanes32]) * samples[k][j];
        // The four sums stay in registers over all samples, so each row of weights is written
        // once, and old contents of the weights don't matter.
        for (int q = 0; q < 4; ++q)
            store(row[q], &weights[j * kNeurons + q * kLanes32]);
        // The row was summed whole, diagonal included. Without this line a neuron of +1 and -1
        // values would feed back to itself with weight 8.
        weights[j * kNeurons + j] = 0;
    }
}

HOPFIELD_VECTOR_CLONES void stepInt32(const WeightValues& weights, const std::array<std::uint32_t, kNeurons>& state,
                                      std::array<std::int32_t, kNeurons>& output)
{
    U32x16 sums[4] = {};
    // Adds whole rows scaled by one neuron each, which gives column sums. They equal the usual row
    // sums because the trained weights are symmetric.
    for (int i = 0; i < kNeurons; ++i)
        for (int q = 0; q < 4; ++q)
            sums[q] += load<U32x16>(&weights[i * kNeurons + q * kLanes32]) * state[i];
    // The comparison gives -1 or 0 in each lane, and OR with 1 makes that -1 or +1. A sum of 0
    // therefore gives +1. The cast to signed lanes is needed, since an unsigned value is never
    // below 0.
    for (int q = 0; q < 4; ++q)
        store((reinterpret_cast<I32x16>(sums[q]) < 0) | 1, &output[q * kLanes32]);
}

std::array<std::uint8_t, kNeurons> neuronBytes(const PlaneStore& planes)
{
    std::array<std::uint8_t, kNeurons> bytes{};
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            bytes[n] |= static_cast<std::uint8_t>((planes.neuron(k, n) > 0) << k);
    return bytes;
}

#if defined(__x86_64__) && defined(__GNUC__)
// With AVX-512's count of bits in each 32-bit lane the training is little
// more than its stores.
__attribute__((target("avx512f,avx512vpopcntdq"))) void
trainPopcountAvx512(const std::array<std::uint8_t, kNeurons>& bits, WeightValues& weights)
{
    // The bytes are widened to one per 32-bit lane, and the alignment is what the aligned load
    // below requires.
    alignas(64) std::array<std::uint32_t, kNeurons> wide;
    for (int n = 0; n < kNeurons; ++n)
        wide[n] = bits[n];
    __m512i b[4];
    for (int q = 0; q < 4; ++q)
        b[q] = _mm512_load_si512(&wide[q * kLanes32]);
    const __m512i eight = _mm512_set1_epi32(8);
    for (int i = 0; i < kNeurons; ++i) {
        const __m512i bi = _mm512_set1_epi32(bits[i]);
        for (int q = 0; q < 4; ++q) {
            const __m512i differing = _mm512_popcnt_epi32(_mm512_xor_si512(b[q], bi));
            // Each agreeing sample adds 1 to the weight and each differing one takes 1 away. With
            // 3 of 8 differing the weight is 8 - 6 = 2, the same as 5 - 3.
            const __m512i w = _mm512_sub_epi32(eight, _mm512_add_epi32(differing, differing));
            _mm512_storeu_si512(&weights[i * kNeurons + q * kLanes32], w);
        }
        weights[i * kNeurons + i] = 0;
    }
}
#endif

// Elsewhere the same in 32-bit lanes, counting the bits by halves.
HOPFIELD_VECTOR_CLONES void trainPopcountLanes(const std::array<std::uint8_t, kNeurons>& bits, WeightValues& weights)
{
    U32x16 b[4];
    for (int q = 0; q < 4; ++q)
        for (int lane = 0; lane < kLanes32; ++lane)
            b[q][lane] = bits[q * kLanes32 + lane];
    for (int i = 0; i < kNeurons; ++i) {
        for (int q = 0; q < 4; ++q) {
            U32x16 x = b[q] ^ bits[i];
            // For 0xB5 this gives 0x65, the counts of each bit pair. The next line gives 0x32, the
            // counts of each half, and the last one 3 + 2 = 5. Only the low byte of a lane is ever
            // set, so the masks are one byte wide.
            x -= (x >> 1) & 0x55;
            x = (x & 0x33) + ((x >> 2) & 0x33);
            x = (x + (x >> 4)) & 0x0F;
            store(8 - 2 * x, &weights[i * kNeurons + q * kLanes32]);
        }
        weights[i * kNeurons + i] = 0;
    }
}

void trainPopcount(const std::array<std::uint8_t, kNeurons>& bits, WeightValues& weights)
{
#if defined(__x86_64__) && defined(__GNUC__)
    // The choice must be made at run time, because the AVX-512 instructions would stop the program
    // on a processor without them.
    if (__builtin_cpu_supports("avx512vpopcntdq"))
        return trainPopcountAvx512(bits, weights);
#endif
    trainPopcountLanes(bits, weights);
}

SignInputs signInputs(const PlaneStore& planes)
{
    SignInputs inputs;
    for (int k = 0; k < kSamplePlanes; ++k) {
        inputs.sampleMasks[k] = maskOf(planes.plane(k));
        for (int n = 0; n < kNeurons; ++n)
            inputs.sampleSigns[k][n] = static_cast<std::int16_t>(planes.neuron(k, n));
    }
    inputs.stateMask = maskOf(planes.plane(kStatePlane));
    for (int n = 0; n < kNeurons; ++n)
        inputs.stateSigns[n] = static_cast<std::int16_t>(planes.neuron(kStatePlane, n));
    return inputs;
}

HOPFIELD_VECTOR_CLONES void stepPopcount(const SignInputs& inputs, std::array<std::int32_t, kNeurons>& output)
{
    I16x32 sums[2];
    // Starts from minus eight times the state, which removes the share that the zeroed diagonal
    // would not give.
    for (int q = 0; q < 2; ++q)
        sums[q] = load<I16x32>(&inputs.stateSigns[q * kLanes16]) * static_cast<std::int16_t>(-kSamplePlanes);
    for (int s = 0; s < kSamplePlanes; ++s) {
        // The overlap is the dot product of two sign vectors: with 10 of 64 cells differing it is
        // 64 - 20 = 44. Eight overlaps of at most 64 plus the starting 8 reach 520, well within 16
        // bits.
        const auto overlap
            = static_cast<std::int16_t>(kNeurons - 2 * std::popcount(inputs.sampleMasks[s] ^ inputs.stateMask));
        for (int q = 0; q < 2; ++q)
            sums[q] += load<I16x32>(&inputs.sampleSigns[s][q * kLanes16]) * overlap;
    }
    for (int q = 0; q < 2; ++q) {
        const auto sign = __builtin_convertvector((sums[q] < 0) | 1, std::int32_t __attribute__((vector_size(128))));
        store(sign, &output[q * kLanes16]);
    }
}

HOPFIELD_VECTOR_CLONES void trainOuterF64(const std::vector<double>& patterns, int count, int n,
                                          std::vector<double>& weights)
{
    std::fill(weights.begin(), weights.end(), 0.0);
    for (int k = 0; k < count; ++k) {
        // The index is widened before the multiplication, so a large pattern table cannot overflow
        // int. The diagonal is kept in this training.
        const double* x = patterns.data() + static_cast<std::size_t>(k) * n;
        for (int i = 0; i < n; ++i) {
            double* row = weights.data() + static_cast<std::size_t>(i) * n;
            for (int j = 0; j < n; j += 8)
                store(load<F64x8>(row + j) + load<F64x8>(x + j) * x[i], row + j);
        }
    }
}

HOPFIELD_VECTOR_CLONES void stepF64(const std::vector<double>& weights, int n, const std::vector<double>& state,
                                    std::vector<double>& output)
{
    // Reads the state and writes a separate output. Passing one vector as both would let later
    // neurons see values already updated.
    for (int j = 0; j < n; ++j) {
        const double* row = weights.data() + static_cast<std::size_t>(j) * n;
        F64x8 sum = {};
        for (int i = 0; i < n; i += 8)
            sum += load<F64x8>(row + i) * load<F64x8>(state.data() + i);
        double field = 0;
        for (int lane = 0; lane < 8; ++lane)
            field += sum[lane];
        output[j] = field < 0 ? -1 : 1;
    }
}

}  // namespace hopfield::reference
