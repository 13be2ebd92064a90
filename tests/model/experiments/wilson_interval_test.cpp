/*
 * Checks both bounds of wilsonInterval to 1e-5. The cases include the two edges, where the
 * interval stays inside 0 to 1 yet keeps a width: 1 of 1 still reaches down to 1 / (1 + 1.96^2),
 * about 0.2065.
 */
#include "model/experiments/wilson_interval.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

TEST(WilsonInterval, GivesTheScoreIntervalAtNinetyFivePerCent)
{
    struct Case {
        int successes;
        int trials;
        double low;
        double high;
    };
    // 0 of 10 gives the textbook 0 to 0.2775; the rest worked out from the formula.
    for (const Case c : {Case{0, 10, 0.0, 0.27753}, Case{10, 10, 0.72247, 1.0}, Case{5, 10, 0.23659, 0.76341},
                         Case{190, 200, 0.91042, 0.97262}, Case{1, 1, 0.20654, 1.0}}) {
        const ShareInterval interval = wilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(interval.low, c.low, 1e-5) << c.successes << " of " << c.trials;
        EXPECT_NEAR(interval.high, c.high, 1e-5) << c.successes << " of " << c.trials;
    }
}

}  // namespace
}  // namespace hopfield
