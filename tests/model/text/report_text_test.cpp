/*
 * Checks when a message gets a closing full stop: it depends on how its last character compares
 * with the stop, and an empty message stays empty.
 */
#include "model/text/report_text.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

TEST(ReportText, AddsAFullStopAfterALastCharacterThatSortsAfterIt)
{
    EXPECT_EQ(reportText("Cannot open file ss.txt"), "Cannot open file ss.txt.");
    // A closing bracket and a comma sort before the full stop, so neither gets one.
    EXPECT_EQ(reportText("List index out of bounds (63)"), "List index out of bounds (63)");
    EXPECT_EQ(reportText("'' is not a valid integer value"), "'' is not a valid integer value.");
    EXPECT_EQ(reportText("Stream write error"), "Stream write error.");
    EXPECT_EQ(reportText("ends with a stop."), "ends with a stop.");
    EXPECT_EQ(reportText("ends with a comma,"), "ends with a comma,");
    EXPECT_EQ(reportText("Ая"), "Ая.");
    EXPECT_EQ(reportText(""), "");
}

}  // namespace
}  // namespace hopfield
