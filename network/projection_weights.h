#pragma once

#include "network/real_weights.h"

namespace hopfield {

// W = X X+ for the N x p matrix X whose columns are the patterns: the
// orthogonal projection onto their span, found from an orthonormal basis of
// that span that Householder reflections with column pivoting give, so that
// patterns that depend on others add nothing rather than dividing by zero.
// A pattern whose part outside the span of those before it is below
// max(N, p) * epsilon of the largest pattern counts as dependent.
void addProjectionWeights(const PatternRows& patterns, RealWeights& weights);

}  // namespace hopfield
