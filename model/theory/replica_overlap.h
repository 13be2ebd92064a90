#pragma once

namespace hopfield {

// The overlap m of the retrieval state with its pattern at load
// alpha = p / N, temperature 0, from the replica-symmetric saddle point:
// m = erf(y), y = m / sqrt(2 alpha r), r = 1 / (1 - C)^2,
// C = sqrt(2 / (pi alpha r)) exp(-y^2). Eliminating m, C and r leaves
// erf(y) / y - 2 / sqrt(pi) exp(-y^2) = sqrt(2 alpha), whose left side rises
// from 0 to a peak and falls again; the retrieval state is the root past
// the peak, and there is none beyond the load of the peak.
double replicaOverlap(double load);

// The load of that peak, alpha_c = 0.138...: above it replicaOverlap is 0.
double replicaCriticalLoad();

}  // namespace hopfield
