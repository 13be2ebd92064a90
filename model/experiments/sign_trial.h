#pragma once

#include "model/experiments/recall_census.h"
#include "network/sign_patterns.h"

#include <span>
#include <vector>

namespace hopfield {

// Synchronous trials of the memory test where every sample holds only +1 and
// -1, each state kept in 64 bits rather than in the memory's planes: for each
// mask of `flips`, the reset (every history plane clear), the drawing of
// sample `sample` with the mask's cells negated, presses until the run has
// finished, and where it ended, written to the same place of `ends`, which
// is as long. The same ends as AssociativeMemory and recallEnd give, at a
// fraction of their cost: the trials run in rounds of one press each, every
// round over the trials still running, so that the presses of many trials
// overlap in the processor instead of waiting on each other.
// The presses run on the kernel given: the plain code, AVX2's registers or
// AVX-512's, each where the processor has it, all with the same ends.
enum class SignKernel { Plain, Avx2, Avx512 };
// Those this processor runs, the fastest last.
std::vector<SignKernel> signKernels();
SignKernel fastestSignKernel();
void signTrialEnds(const SignPatterns& samples, int sample, std::span<const PatternBits> flips,
                   std::span<RecallEnd> ends, SignKernel kernel = fastestSignKernel());

}  // namespace hopfield
