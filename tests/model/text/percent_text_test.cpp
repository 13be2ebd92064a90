/*
 * Checks percentages with one decimal, made either from a count and its whole or from a share
 * already worked out.
 */
#include "model/text/percent_text.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

// Worked out by hand: 369/400 = 92.25 %, 1572/1600 = 98.25 %, 20/1600 =
// 1.25 %, each a half that goes up, where printf's nearest double goes down.
TEST(PercentText, RoundsTheExactCountToTheNearestTenthWithHalvesAwayFromZero)
{
    struct Case {
        long long part;
        long long whole;
        const char* text;
    };
    // 1 of 2000 is 0.05 %, a half that goes up to 0.1, while 1 of 2001 falls just short of it and
    // gives 0.0. The negative half goes to -0.1, away from zero.
    for (const Case c :
         {Case{369, 400, "92.3"}, Case{1572, 1600, "98.3"}, Case{20, 1600, "1.3"}, Case{0, 7, "0.0"},
          Case{7, 7, "100.0"}, Case{1, 3, "33.3"}, Case{2, 3, "66.7"}, Case{1, 2000, "0.1"}, Case{1, 2001, "0.0"},
          Case{-1, 2000, "-0.1"}, Case{99999, 100000, "100.0"}, Case{800000, 800000, "100.0"}})
        EXPECT_EQ(percentText(c.part, c.whole), c.text) << c.part << " of " << c.whole;
}

TEST(PercentText, RoundsAWorkedOutShareTheSameWay)
{
    EXPECT_EQ(percentText(0.0), "0.0");
    EXPECT_EQ(percentText(1.0), "100.0");
    EXPECT_EQ(percentText(0.0125), "1.3");
    EXPECT_EQ(percentText(0.91042), "91.0");
    EXPECT_EQ(percentText(0.97262), "97.3");
}

}  // namespace
}  // namespace hopfield
