#include "model/theory/replica_overlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace hopfield {
namespace {

// The saddle point's three equations iterated as they stand from the
// pattern itself (m = 1, C = 0): they settle on the retrieval state below
// the critical load.
double iteratedOverlap(double load)
{
    double m = 1;
    double c = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = 1 / ((1 - c) * (1 - c));
        const double y = m / std::sqrt(2 * load * r);
        m = std::erf(y);
        c = std::sqrt(2 / (std::numbers::pi * load * r)) * std::exp(-y * y);
    }
    return m;
}

TEST(ReplicaOverlap, CriticalLoadAndOverlapThereAreAmitsNumbers)
{
    EXPECT_NEAR(replicaCriticalLoad(), 0.138, 0.0005);
    EXPECT_NEAR(replicaOverlap(replicaCriticalLoad()), 0.967, 0.0005);
}

TEST(ReplicaOverlap, BelowTheCriticalLoadSolvesTheSaddlePointEquations)
{
    for (const double load : {0.01, 0.05, 0.1, 0.13}) {
        EXPECT_NEAR(replicaOverlap(load), iteratedOverlap(load), 1e-7) << load;
    }
}

TEST(ReplicaOverlap, IsWholeWithoutLoadAndNoneAboveTheCriticalLoad)
{
    EXPECT_EQ(replicaOverlap(0), 1.0);
    EXPECT_NEAR(replicaOverlap(1e-6), 1.0, 1e-12);
    EXPECT_EQ(replicaOverlap(replicaCriticalLoad() + 1e-4), 0.0);
    EXPECT_EQ(replicaOverlap(0.5), 0.0);
}

}  // namespace
}  // namespace hopfield
