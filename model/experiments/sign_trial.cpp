#include "model/experiments/sign_trial.h"

#include "model/memory/associative_memory.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HOPFIELD_X86_KERNELS 1
#endif

namespace hopfield {
namespace {

bool isAnotherSample(const SignPatterns& samples, int sample, PatternBits state)
{
    for (int k = 0; k < kSamplePlanes; ++k)
        if (k != sample && samples.bits[k] == state)
            return true;
    return false;
}

// recallEnd's order of names, on bits.
RecallEnd endOf(const SignPatterns& samples, int sample, PatternBits state, RunOutcome outcome)
{
    if (state == samples.bits[sample])
        return RecallEnd::Sample;
    if (outcome == RunOutcome::Cycle)
        return RecallEnd::Cycle;
    if (outcome == RunOutcome::NotRecognised)
        return RecallEnd::NotRecognised;
    if (isAnotherSample(samples, sample, state))
        return RecallEnd::OtherSample;
    if (state == ~samples.bits[sample])
        return RecallEnd::Inverse;
    if (isAnotherSample(samples, sample, ~state))
        return RecallEnd::OtherInverse;
    return RecallEnd::Spurious;
}

// As many trials as one round keeps in the first level of the cache.
constexpr int kRoundTrials = 512;

// One round is one press of every trial still running: each either matches
// its last accepted output (the state stays), meets the one before (a
// cycle), or takes the output as its state, and the tenth such press ends
// the run. Each press writes where its trial stands, and the trials that run
// on are packed to the front for the next round, all without a branch on
// how a trial goes. A press whose output is the trial's own sample, a fixed
// point, ends the run there: the next press would match it exactly, so it
// is not made.
template<class Step>
[[gnu::always_inline]] inline void runTrials(const Step& step, const SignPatterns& samples, int sample,
                                             std::span<const PatternBits> flips, std::span<RecallEnd> ends)
{
    std::array<PatternBits, kRoundTrials> state;
    std::array<PatternBits, kRoundTrials> last;
    std::array<PatternBits, kRoundTrials> earlier;
    std::array<std::uint16_t, kRoundTrials> trial;
    std::array<PatternBits, kRoundTrials> finalState;
    std::array<RunOutcome, kRoundTrials> outcome;
    const PatternBits own = samples.bits[sample];
    const unsigned ownIsFixed = step(own) == own;
    for (std::size_t first = 0; first < flips.size(); first += kRoundTrials) {
        const auto count = static_cast<int>(std::min<std::size_t>(kRoundTrials, flips.size() - first));
        for (int t = 0; t < count; ++t) {
            // A clear cell is a 0 bit, so the reset's history is 0.
            state[t] = samples.bits[sample] ^ flips[first + static_cast<std::size_t>(t)];
            last[t] = 0;
            earlier[t] = 0;
            trial[t] = static_cast<std::uint16_t>(t);
        }
        int active = count;
        for (int counter = 1; active > 0; ++counter) {
            const unsigned atLimit = counter == kStepLimit;
            int next = 0;
            for (int a = 0; a < active; ++a) {
                const PatternBits now = state[a];
                const PatternBits before = last[a];
                const PatternBits beforeThat = earlier[a];
                const int t = trial[a];
                const PatternBits output = step(now);
                const unsigned exact = output == before;
                const unsigned cycle = (exact ^ 1U) & unsigned{output == beforeThat};
                const unsigned advances = (exact | cycle) ^ 1U;
                const unsigned runsOn = advances & (atLimit ^ 1U);
                const unsigned settles = runsOn & ownIsFixed & unsigned{output == own};
                const PatternBits moves = 0 - PatternBits{advances};
                finalState[t] = (output & moves) | (now & ~moves);
                // Running, ExactMatch, Cycle and NotRecognised are 0 to 3.
                outcome[t] = static_cast<RunOutcome>((exact | settles) | cycle << 1 | (advances & atLimit) * 3);
                // Packed at or before the place just read.
                state[next] = output;
                last[next] = output;
                earlier[next] = before;
                trial[next] = static_cast<std::uint16_t>(t);
                next += static_cast<int>(runsOn & (settles ^ 1U));
            }
            active = next;
        }
        for (int t = 0; t < count; ++t)
            ends[first + static_cast<std::size_t>(t)] = endOf(samples, sample, finalState[t], outcome[t]);
    }
}

struct PlainStep {
    const SignPatterns& samples;
    PatternBits operator()(PatternBits state) const { return signUpdate(samples, state); }
};

#if defined(HOPFIELD_X86_KERNELS)
#define HOPFIELD_AVX512_TARGET gnu::target("avx512f,avx512bw,popcnt")

// signUpdate in AVX-512 registers, 32 neurons to a register of 16-bit sums:
// neuron j's sum over the samples s of x_s(j) m_s, less 8 x(j), is 2 S(j) - M
// - 8 x(j), with S(j) the sum of the overlaps m_s of the samples that hold +1
// at j, added under the sample's own bits as the mask, and M the sum of all
// eight. The neuron is set where 2 S(j) >= M + 8 x(j), and the comparisons'
// masks are the output's bits.
struct Avx512Step {
    const SignPatterns& samples;

    [[HOPFIELD_AVX512_TARGET]] PatternBits operator()(PatternBits state) const
    {
        __m512i low = _mm512_setzero_si512();
        __m512i high = _mm512_setzero_si512();
        int all = 0;
#pragma GCC unroll 8
        for (int s = 0; s < kSamplePlanes; ++s) {
            const PatternBits bits = samples.bits[s];
            const int overlap = kNeurons - 2 * std::popcount(state ^ bits);
            all += overlap;
            const __m512i term = _mm512_set1_epi16(static_cast<short>(overlap));
            low = _mm512_mask_add_epi16(low, static_cast<__mmask32>(bits), low, term);
            high = _mm512_mask_add_epi16(high, static_cast<__mmask32>(bits >> 32), high, term);
        }
        // M is a sum of even overlaps, so the halves are whole.
        const __m512i atSet = _mm512_set1_epi16(static_cast<short>((all + kSamplePlanes) / 2));
        const __m512i atClear = _mm512_set1_epi16(static_cast<short>((all - kSamplePlanes) / 2));
        const PatternBits setStays
            = _mm512_cmpge_epi16_mask(low, atSet) | PatternBits{_mm512_cmpge_epi16_mask(high, atSet)} << 32;
        const PatternBits clearSets
            = _mm512_cmpge_epi16_mask(low, atClear) | PatternBits{_mm512_cmpge_epi16_mask(high, atClear)} << 32;
        return (state & setStays) | (~state & clearSets);
    }
};

// Flattened: the press is inlined into the rounds' loop, which a step
// compiled for another target could not be.
[[HOPFIELD_AVX512_TARGET, gnu::flatten]] void
runTrialsAvx512(const SignPatterns& samples, int sample, std::span<const PatternBits> flips, std::span<RecallEnd> ends)
{
    runTrials(Avx512Step{samples}, samples, sample, flips, ends);
}

#define HOPFIELD_AVX2_TARGET gnu::target("avx2,popcnt")

// The same sums in AVX2 registers, 16 neurons to a register: each overlap is
// added where a mask of the sample's +1 neurons lets it through, and the
// comparisons' lanes are packed to bytes, whose top bits are the output's.
struct Avx2Step {
    const SignPatterns& samples;
    // sampleSet[s][q]: all ones in the lanes of neurons 16 q to 16 q + 15
    // where sample s holds +1.
    __m256i sampleSet[kSamplePlanes][4];

    [[HOPFIELD_AVX2_TARGET]] explicit Avx2Step(const SignPatterns& patterns)
        : samples(patterns)
    {
        for (int s = 0; s < kSamplePlanes; ++s)
            for (int q = 0; q < 4; ++q)
                sampleSet[s][q] = _mm256_cmpgt_epi16(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples.signs[s].data() + 16 * q)),
                    _mm256_setzero_si256());
    }

    [[HOPFIELD_AVX2_TARGET]] static std::uint32_t bitsOf(__m256i first, __m256i second)
    {
        // The packing interleaves the halves of the two; the permutation puts
        // the neurons back in order.
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_permute4x64_epi64(_mm256_packs_epi16(first, second), 0xD8)));
    }

    [[HOPFIELD_AVX2_TARGET]] PatternBits operator()(PatternBits state) const
    {
        __m256i sums[4] = {};
        int all = 0;
#pragma GCC unroll 8
        for (int s = 0; s < kSamplePlanes; ++s) {
            const int overlap = kNeurons - 2 * std::popcount(state ^ samples.bits[s]);
            all += overlap;
            const __m256i term = _mm256_set1_epi16(static_cast<short>(overlap));
#pragma GCC unroll 4
            for (int q = 0; q < 4; ++q)
                sums[q] = _mm256_add_epi16(sums[q], _mm256_and_si256(sampleSet[s][q], term));
        }
        // S >= t where S > t - 1.
        const __m256i atSet = _mm256_set1_epi16(static_cast<short>((all + kSamplePlanes) / 2 - 1));
        const __m256i atClear = _mm256_set1_epi16(static_cast<short>((all - kSamplePlanes) / 2 - 1));
        const PatternBits setStays = bitsOf(_mm256_cmpgt_epi16(sums[0], atSet), _mm256_cmpgt_epi16(sums[1], atSet))
            | PatternBits{bitsOf(_mm256_cmpgt_epi16(sums[2], atSet), _mm256_cmpgt_epi16(sums[3], atSet))} << 32;
        const PatternBits clearSets = bitsOf(_mm256_cmpgt_epi16(sums[0], atClear), _mm256_cmpgt_epi16(sums[1], atClear))
            | PatternBits{bitsOf(_mm256_cmpgt_epi16(sums[2], atClear), _mm256_cmpgt_epi16(sums[3], atClear))} << 32;
        return (state & setStays) | (~state & clearSets);
    }
};

[[HOPFIELD_AVX2_TARGET, gnu::flatten]] void runTrialsAvx2(const SignPatterns& samples, int sample,
                                                          std::span<const PatternBits> flips, std::span<RecallEnd> ends)
{
    runTrials(Avx2Step(samples), samples, sample, flips, ends);
}
#endif

}  // namespace

std::vector<SignKernel> signKernels()
{
    std::vector<SignKernel> kernels{SignKernel::Plain};
#if defined(HOPFIELD_X86_KERNELS)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
        kernels.push_back(SignKernel::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt"))
        kernels.push_back(SignKernel::Avx512);
#endif
    return kernels;
}

SignKernel fastestSignKernel()
{
    static const SignKernel fastest = signKernels().back();
    return fastest;
}

void signTrialEnds(const SignPatterns& samples, int sample, std::span<const PatternBits> flips,
                   std::span<RecallEnd> ends, SignKernel kernel)
{
    switch (kernel) {
#if defined(HOPFIELD_X86_KERNELS)
    case SignKernel::Avx512: runTrialsAvx512(samples, sample, flips, ends); return;
    case SignKernel::Avx2: runTrialsAvx2(samples, sample, flips, ends); return;
#endif
    default: runTrials(PlainStep{samples}, samples, sample, flips, ends);
    }
}

}  // namespace hopfield
