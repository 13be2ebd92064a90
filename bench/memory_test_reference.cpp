/*
 * Replays the synchronous memory test with hand-written AVX-512 and counts, for each number of
 * flipped cells and each sample, the trials that end on their sample. For every batch,
 * basinRecalls mixes a seed for a fresh Twister, flippedNeurons draws one mask per trial from it,
 * and recalls presses the flipped states until they stop or reach the step limit. The trials of a
 * batch share one generator, so they must be drawn in order: one word more or less shifts the
 * masks after it.
 */
#include "memory_test_reference.h"

#include "model/experiments/basin_table.h"

#include <bit>
#include <random>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace hopfield::reference {

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

__extension__ using Wide = unsigned __int128;

// std::mt19937, its whole state regenerated and tempered at once.
class Twister {
public:
    explicit Twister(std::uint32_t seed)
    {
        state_[0] = seed;
        for (std::uint32_t i = 1; i < 624; ++i)
            state_[i] = 1812433253U * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }

    std::uint32_t operator()()
    {
        if (next_ == 624)
            refill();
        return words_[next_++];
    }

private:
    void refill()
    {
        const auto twist = [this](int i, int next, int far) {
            const std::uint32_t y = (state_[i] & 0x80000000U) | (state_[next] & 0x7FFFFFFFU);
            state_[i] = state_[far] ^ (y >> 1) ^ ((y & 1U) != 0 ? 0x9908B0DFU : 0U);
        };
        // The three loops avoid taking indices modulo 624: 226 + 397 = 623 is the last that fits,
        // then `far` wraps to words this pass has already renewed, so the order matters.
        for (int i = 0; i < 227; ++i)
            twist(i, i + 1, i + 397);
        for (int i = 227; i < 623; ++i)
            twist(i, i + 1, i - 227);
        twist(623, 0, 396);
        // Tempering goes to words_ alone, since the next twist needs the untempered state.
        for (int i = 0; i < 624; ++i) {
            std::uint32_t y = state_[i];
            y ^= y >> 11;
            y ^= (y << 7) & 0x9D2C5680U;
            y ^= (y << 15) & 0xEFC60000U;
            words_[i] = y ^ (y >> 18);
        }
        next_ = 0;
    }

    std::array<std::uint32_t, 624> state_;
    std::array<std::uint32_t, 624> words_;
    int next_ = 624;
};

// For each bound b of a shuffle of the neurons: the words below 2^32 mod b
// that rejection draws again, and Lemire's inverse for the remainder.
struct BoundTable {
    std::array<std::uint32_t, kNeurons + 1> below{};
    std::array<std::uint64_t, kNeurons + 1> inverse{};

    BoundTable()
    {
        for (std::uint32_t b = 1; b <= kNeurons; ++b) {
            // In 32 bits 0 - b is 2^32 - b, which has the same remainder as 2^32. For b = 63 that
            // is 4: words 0 to 3 are redrawn and the rest split evenly over 63 remainders.
            below[b] = (0U - b) % b;
            // 2^64 / b rounded up. For b = 1 it overflows to 0, which still gives the right
            // remainder, 0.
            inverse[b] = ~std::uint64_t{0} / b + 1;
        }
    }
};
const BoundTable kBounds;

// k distinct neurons by a partial Fisher-Yates shuffle, each place drawn
// below its bound by rejection, the remainder by one wide multiplication.
std::uint64_t flippedNeurons(int k, Twister& twister)
{
    std::array<std::uint8_t, kNeurons> neurons;
    for (int n = 0; n < kNeurons; ++n)
        neurons[n] = static_cast<std::uint8_t>(n);
    std::uint64_t mask = 0;
    for (int f = 0; f < k; ++f) {
        const auto bound = static_cast<std::uint32_t>(kNeurons - f);
        std::uint32_t word = twister();
        while (word < kBounds.below[bound])
            word = twister();
        // The product wraps on purpose: the 64 bits kept are the fraction of word / bound, and
        // that fraction times bound has the remainder above its low 64 bits. With bound 63 and
        // word 130 the remainder is 4.
        const std::uint64_t fraction = kBounds.inverse[bound] * word;
        const auto pick = static_cast<std::size_t>(f) + static_cast<std::size_t>((Wide{fraction} * bound) >> 64);
        mask |= std::uint64_t{1} << neurons[pick];
        // Half a swap is enough, as place f is not read again; the neuron that stood there stays
        // available.
        neurons[pick] = neurons[f];
    }
    return mask;
}

// One synchronous step: neuron j is set where sum over s of x_s(j) m_s - 8
// x(j) >= 0, that is where twice the overlaps of the samples set at j reach
// the sum of all the overlaps plus 8 x(j).
[[gnu::target("avx512f,avx512bw,popcnt")]] std::uint64_t step(const SampleBits& samples, std::uint64_t state)
{
    __m512i low = _mm512_setzero_si512();
    __m512i high = _mm512_setzero_si512();
    int all = 0;
    for (int s = 0; s < kSamplePlanes; ++s) {
        const int m = kNeurons - 2 * std::popcount(state ^ samples[s]);
        all += m;
        const __m512i term = _mm512_set1_epi16(static_cast<short>(m));
        // Lane j gathers the overlaps of the samples set at j, at most 8 * 64 = 512 in size, well
        // inside 16 bits.
        low = _mm512_mask_add_epi16(low, static_cast<__mmask32>(samples[s]), low, term);
        high = _mm512_mask_add_epi16(high, static_cast<__mmask32>(samples[s] >> 32), high, term);
    }
    // Each overlap is even, so `all` is too and halving both sides of the test loses nothing. With
    // all = 40 a set neuron stays set from 24 on, and an unset one rises from 16 on.
    const __m512i plus = _mm512_set1_epi16(static_cast<short>((all + 8) / 2));
    const __m512i minus = _mm512_set1_epi16(static_cast<short>((all - 8) / 2));
    const std::uint64_t keep
        = _mm512_cmpge_epi16_mask(low, plus) | std::uint64_t{_mm512_cmpge_epi16_mask(high, plus)} << 32;
    const std::uint64_t rise
        = _mm512_cmpge_epi16_mask(low, minus) | std::uint64_t{_mm512_cmpge_epi16_mask(high, minus)} << 32;
    return (state & keep) | (~state & rise);
}

// The trials that end on the sample, of those with the given flipped cells.
[[gnu::target("avx512f,avx512bw,popcnt"), gnu::flatten]] int recalls(const SampleBits& samples, int sample,
                                                                     const std::uint64_t* flips, int count)
{
    constexpr int kRound = 512;
    std::array<std::uint64_t, kRound> state;
    std::array<std::uint64_t, kRound> last;
    std::array<std::uint64_t, kRound> earlier;
    std::array<std::uint64_t, kRound> ended;
    int recalled = 0;
    for (int first = 0; first < count; first += kRound) {
        const int n = std::min(kRound, count - first);
        for (int t = 0; t < n; ++t) {
            state[t] = samples[sample] ^ flips[first + t];
            last[t] = 0;
            earlier[t] = 0;
        }
        // Each round one press of the trials still running, packed to the
        // front for the next; a trial that stops leaves its state behind.
        int active = n;
        int stopped = 0;
        for (int press = 1; press <= kStepLimit && active > 0; ++press) {
            int next = 0;
            for (int a = 0; a < active; ++a) {
                const std::uint64_t now = state[a];
                const std::uint64_t before = last[a];
                const std::uint64_t out = step(samples, now);
                // A trial stops when its output repeats the previous one, a fixed point, or the
                // one before that, a cycle of two. `&` in place of `&&` avoids a branch.
                const auto moves = static_cast<int>((out != before) & (out != earlier[a]));
                // Written for every trial but kept only when `stopped` advances. Trials stopped,
                // kept and still to visit add up to n, so the index stays below n.
                ended[stopped] = now;
                stopped += moves ^ 1;
                state[next] = out;
                last[next] = out;
                earlier[next] = before;
                next += moves;
            }
            active = next;
        }
        // Trials cut off at the step limit count with the state they reached, which fills `ended`
        // up to n. Its order is not that of the trials, but all are compared with one sample.
        for (int a = 0; a < active; ++a)
            ended[stopped++] = state[a];
        for (int t = 0; t < n; ++t)
            recalled += ended[t] == samples[sample];
    }
    return recalled;
}

}  // namespace

std::vector<std::array<int, kSamplePlanes>> basinRecalls(const SampleBits& samples, int trials, std::uint32_t seed,
                                                         int maxFlips)
{
    if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512bw"))
        return {};
    std::vector<std::array<int, kSamplePlanes>> table(static_cast<std::size_t>(maxFlips) + 1);
    std::vector<std::uint64_t> flips(kBasinBatchTrials);
    for (int k = 0; k <= maxFlips; ++k) {
        for (int sample = 0; sample < kSamplePlanes; ++sample) {
            for (int first = 0, place = 0; first < trials; first += kBasinBatchTrials, ++place) {
                // The number of flips, the sample and the batch all enter the seed, so a batch's
                // draws do not depend on the batches before it.
                std::seed_seq sequence{seed, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(sample),
                                       static_cast<std::uint32_t>(place)};
                std::uint32_t batchSeed = 0;
                sequence.generate(&batchSeed, &batchSeed + 1);
                Twister twister(batchSeed);
                const int count = std::min(kBasinBatchTrials, trials - first);
                for (int t = 0; t < count; ++t)
                    flips[t] = flippedNeurons(k, twister);
                table[k][sample] += recalls(samples, sample, flips.data(), count);
            }
        }
    }
    return table;
}
#else
std::vector<std::array<int, kSamplePlanes>> basinRecalls(const SampleBits&, int, std::uint32_t, int) { return {}; }
#endif

}  // namespace hopfield::reference
