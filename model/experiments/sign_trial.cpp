#include "model/experiments/sign_trial.h"

#include "model/memory/associative_memory.h"

namespace hopfield {
namespace {

bool isAnotherSample(const SignPatterns& samples, int sample, PatternBits state)
{
    for (int k = 0; k < kSamplePlanes; ++k)
        if (k != sample && samples.bits[k] == state)
            return true;
    return false;
}

}  // namespace

RecallEnd signTrialEnd(const SignPatterns& samples, int sample, PatternBits flips)
{
    // A clear cell is a 0 bit, so the reset's history is 0.
    PatternBits state = samples.bits[sample] ^ flips;
    PatternBits last = 0;
    PatternBits earlier = 0;
    RunOutcome outcome = RunOutcome::Running;
    // Every press is counted until the run finishes, and the tenth finishes it.
    for (int counter = 1; outcome == RunOutcome::Running; ++counter) {
        const PatternBits output = signUpdate(samples, state);
        if (output == last) {
            outcome = RunOutcome::ExactMatch;
        } else if (output == earlier) {
            outcome = RunOutcome::Cycle;
        } else {
            earlier = last;
            last = output;
            state = output;
            if (counter == kStepLimit)
                outcome = RunOutcome::NotRecognised;
        }
    }

    // recallEnd's order of names, on bits.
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

}  // namespace hopfield
