#pragma once

#include "model/memory/associative_memory.h"
#include "network/plane_store.h"

#include <array>

namespace hopfield {

// Where a trial from a noisy copy of one sample ended.
enum class RecallEnd { Sample, OtherSample, Inverse, OtherInverse, Spurious, Cycle, NotRecognised };
inline constexpr int kRecallEnds = 7;

// How many trials ended each way, indexed by RecallEnd.
using RecallCensus = std::array<int, kRecallEnds>;

// A final state equal to the sample is its recall however the run ended;
// otherwise a cycle or the step limit is that, and an exact match is named
// by the state it settled on: another sample, the sample's inverse (every
// cell negated), another sample's inverse, or none of them, a spurious state.
RecallEnd recallEnd(const PlaneStore& planes, int sample, const Plane& finalState, RunOutcome outcome);

}  // namespace hopfield
