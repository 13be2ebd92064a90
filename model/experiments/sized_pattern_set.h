#pragma once

#include "model/experiments/pattern_set.h"
#include "network/learning_rule.h"
#include "network/real_weights.h"
#include "network/update_order.h"

#include <random>

namespace hopfield {

// `count` random patterns of `neurons` cells, each +1 where a draw of
// `generator` falls below `bias` of its range, pattern after pattern.
PatternRows randomPatternRows(int neurons, int count, double bias, std::mt19937& generator);

// One set of patterns of any size trained by `training`: counts the fixed
// points, and the patterns that a run from the pattern with `flips` distinct
// cells flipped (drawn from `noise`) brings back: the run presses until a
// press changes nothing, at most kStepLimit times, and the pattern came
// back when that last state is the pattern.
CapacityRow countSizedPatternSet(const PatternRows& patterns, int flips, const Training& training,
                                 const Dynamics& dynamics, std::mt19937& noise, UpdateGenerators& generators);

}  // namespace hopfield
