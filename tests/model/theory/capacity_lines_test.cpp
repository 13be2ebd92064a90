/*
 * Checks the theoretical pattern limits for a network of 64 neurons against known figures.
 */
#include "model/theory/capacity_lines.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

TEST(CapacityLines, AtSixtyFourNeuronsAreTheTextbookNumbers)
{
    struct Case {
        CapacityLine line;
        double patterns;
    };
    // With ln 64 = 4.159: 64 / (2 * 4.159) = 7.69, 64 / (4 * 4.159) = 3.85 and 64 / sqrt(2 *
    // 4.159) = 22.19.
    for (const Case c : {Case{CapacityLine::ReplicaCritical, 8.83}, Case{CapacityLine::EachPatternExact, 7.69},
                         Case{CapacityLine::AllPatternsExact, 3.85}, Case{CapacityLine::Storkey, 22.19},
                         Case{CapacityLine::Projection, 64}}) {
        EXPECT_NEAR(capacityLine(c.line, 64), c.patterns, 0.005) << static_cast<int>(c.line);
    }
}

}  // namespace
}  // namespace hopfield
