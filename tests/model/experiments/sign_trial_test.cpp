// The memory test's trials on bits, on every kernel this processor runs,
// against the same trials made as the window makes them, on the memory's
// planes.

#include "model/experiments/sign_trial.h"

#include "model/memory/associative_memory.h"
#include "network/flipped_cells.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace hopfield {
namespace {

using testing_support::inverted;
using testing_support::randomSigns;

RecallEnd trialOnPlanes(AssociativeMemory& memory, int sample, std::uint64_t flips)
{
    memory.reset();
    memory.drawInput(withCellsFlipped(memory.sample(sample), flips));
    while (!memory.finished())
        memory.press();
    return recallEnd(memory.planes(), sample, memory.state(), memory.outcome());
}

// Random samples, some of them repeated or inverted so that trials end on
// other samples and inverses too, from a few flipped cells up to all 64.
TEST(SignTrial, EndsAsTheTrialOnTheMemorysPlanes)
{
    std::mt19937 random(20);
    std::array<int, kRecallEnds> seen{};
    for (int set = 0; set < 60; ++set) {
        SamplePlanes samples;
        for (int k = 0; k < kSamplePlanes; ++k)
            samples[k] = randomSigns(random);
        if (set % 3 == 1)
            samples[5] = samples[1];
        if (set % 3 == 2)
            samples[6] = inverted(samples[2]);
        AssociativeMemory memory;
        memory.replaceSamples(testing_support::samplesOfValues(samples));
        memory.train();
        const SignPatterns patterns = signPatternsOf(*memory.weights().signSamples());
        // A batch of each sample's trials, past one round's length for one of
        // them, so that trials of every length share the rounds.
        for (int sample = 0; sample < kSamplePlanes; ++sample) {
            const int trials = sample == 3 && set % 10 == 0 ? 700 : 10;
            std::vector<std::uint64_t> masks;
            for (int trial = 0; trial < trials; ++trial) {
                const int flips = trial % 2 == 0 ? static_cast<int>(random() % 20) : static_cast<int>(random() % 65);
                masks.push_back(flippedCellsMask(flips, random));
            }
            std::vector<RecallEnd> expected;
            expected.reserve(masks.size());
            for (const std::uint64_t mask : masks)
                expected.push_back(trialOnPlanes(memory, sample, mask));
            for (const SignKernel kernel : signKernels()) {
                std::vector<RecallEnd> ends(masks.size());
                signTrialEnds(patterns, sample, masks, ends, kernel);
                for (int trial = 0; trial < trials; ++trial)
                    ASSERT_EQ(ends[trial], expected[trial])
                        << "set " << set << ", sample " << sample << ", kernel " << static_cast<int>(kernel)
                        << ", flips " << std::hex << masks[trial];
            }
            for (const RecallEnd end : expected)
                ++seen[static_cast<int>(end)];
        }
    }
    for (int end = 0; end < kRecallEnds; ++end)
        EXPECT_GT(seen[end], 0) << "no trial ended as " << end;
}

}  // namespace
}  // namespace hopfield
