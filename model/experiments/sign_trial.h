#pragma once

#include "model/experiments/recall_census.h"
#include "network/sign_patterns.h"

namespace hopfield {

// One synchronous trial of the memory test where every sample holds only +1
// and -1, the state kept in 64 bits rather than in the memory's planes: the
// reset (every history plane clear), the drawing of sample `sample` with the
// cells of `flips` negated, presses until the run has finished, and where it
// ended. The same end as AssociativeMemory and recallEnd give, at a fraction
// of their cost, as most of a trial was copying and comparing planes.
RecallEnd signTrialEnd(const SignPatterns& samples, int sample, PatternBits flips);

}  // namespace hopfield
