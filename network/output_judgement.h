#pragma once

#include "network/branch.h"
#include "network/plane_store.h"

namespace hopfield {

// The tests that end a step once its output plane is filled: an output equal
// to the last accepted one is an exact match, one equal to the output
// accepted before that a cycle; any other output is accepted, becoming the
// state and the last output while the last output moves into the
// earlier-output plane.
Branch judgeOutput(PlaneStore& planes);

}  // namespace hopfield
