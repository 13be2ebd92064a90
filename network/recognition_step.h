#pragma once

#include "network/branch.h"
#include "network/plane_store.h"
#include "network/weight_matrix.h"

namespace hopfield {

// One synchronous update of all 64 neurons from the state plane into the
// output plane, where a sum of 0 sets the neuron. An output equal to the last
// accepted one is an exact match, one equal to the output accepted before
// that a cycle; any other output is accepted: it becomes the state and the
// last output, and the last output moves into the earlier-output plane.
Branch recognitionStep(PlaneStore& planes, const WeightMatrix& weights);

}  // namespace hopfield
