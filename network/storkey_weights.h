#pragma once

#include "network/real_weights.h"

namespace hopfield {

// Storkey's rule, pattern by pattern from zero weights, the diagonal as the rule leaves it.
void addStorkeyWeights(const PatternRows& patterns, RealWeights& weights);

}  // namespace hopfield
