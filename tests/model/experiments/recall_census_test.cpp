/*
 * Checks how the end of a recall trial is named from the stored planes, the trial's sample, the
 * final state and the run's outcome. One set of planes serves a table of cases, each pairing a
 * state with an outcome.
 */
#include "model/experiments/recall_census.h"

#include "support/planes.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

using testing_support::filledWith;
using testing_support::inverted;
using testing_support::leftBar;

struct EndCase {
    const char* name;
    Plane state;
    RunOutcome outcome;
    RecallEnd end;
};

// Sample 0 is the left bar, sample 1 all clear, sample 2 holds 5 in every
// cell as a file may, the rest the top row set.
TEST(RecallCensus, NamesWhereATrialEnded)
{
    Plane topRow = filledWith(kClear);
    // Planes are indexed by column first, so cell 0 of each column makes up the top row.
    for (auto& column : topRow)
        column[0] = kSet;
    PlaneStore planes;
    planes.setPlane(0, leftBar());
    planes.setPlane(1, filledWith(kClear));
    planes.setPlane(2, filledWith(5));
    for (int k = 3; k < kSamplePlanes; ++k)
        planes.setPlane(k, topRow);
    Plane spurious = leftBar();
    spurious[7][7] = kSet;

    // The trial's own sample counts as reached whatever the outcome. Another sample does not: the
    // top row is stored as sample 3 and up, yet on a cycle it is named Cycle.
    const EndCase cases[] = {
        {"the sample", leftBar(), RunOutcome::ExactMatch, RecallEnd::Sample},
        {"the sample on a cycle", leftBar(), RunOutcome::Cycle, RecallEnd::Sample},
        {"the sample at the limit", leftBar(), RunOutcome::NotRecognised, RecallEnd::Sample},
        {"another sample", filledWith(kClear), RunOutcome::ExactMatch, RecallEnd::OtherSample},
        {"the inverse", inverted(leftBar()), RunOutcome::ExactMatch, RecallEnd::Inverse},
        {"another's inverse", inverted(topRow), RunOutcome::ExactMatch, RecallEnd::OtherInverse},
        {"all set, the inverse of sample 1", filledWith(kSet), RunOutcome::ExactMatch, RecallEnd::OtherInverse},
        {"a mixture", spurious, RunOutcome::ExactMatch, RecallEnd::Spurious},
        {"a cycle elsewhere", topRow, RunOutcome::Cycle, RecallEnd::Cycle},
        {"the limit elsewhere", spurious, RunOutcome::NotRecognised, RecallEnd::NotRecognised},
    };
    for (const EndCase& c : cases)
        EXPECT_EQ(recallEnd(planes, 0, c.state, c.outcome), c.end) << c.name;
    // The trial's sample is now the plane of 5s. All set is the inverse of the all-clear sample 1,
    // hence OtherInverse.
    EXPECT_EQ(recallEnd(planes, 2, filledWith(kSet), RunOutcome::ExactMatch), RecallEnd::OtherInverse)
        << "all set is no inverse of a sample of 5s";
}

}  // namespace
}  // namespace hopfield
