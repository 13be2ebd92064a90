/*
 * Checks the measured share of neurons that turn away from a stored pattern in one step against
 * the exact chance from theory, with and without self-connections. Further tests compare whole
 * rows between thread counts, pattern lists and seeds, and make sure that bad settings throw while
 * a stop request gives back no rows.
 */
#include "model/experiments/one_step_error.h"

#include "model/theory/one_step_theory.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace hopfield {
namespace {

TEST(OneStepError, MeasuredShareHoldsTheExactChanceInItsInterval)
{
    for (const SelfConnections self : {SelfConnections::Zero, SelfConnections::Keep}) {
        OneStepSettings settings;
        settings.neurons = 120;
        settings.patterns = {12, 48, 120};
        settings.trials = 300;
        settings.selfConnections = self;
        // An interval from random trials can miss the exact chance; the fixed seed makes the
        // outcome the same on each run.
        settings.seed = 29;
        const std::vector<OneStepRow> rows = *measureOneStepError(settings);
        ASSERT_EQ(rows.size(), 3U);
        for (const OneStepRow& row : rows) {
            const double exact = exactOneStepError(120, row.patterns, self);
            // Each trial steps every neuron once from each stored pattern: 300 * 12 * 120 = 432000
            // steps in the first row.
            EXPECT_EQ(row.neuronSteps, 300LL * row.patterns * 120);
            // All trials of a row have equally many steps, so the mean over trials and the share
            // of all steps agree but for rounding.
            EXPECT_NEAR(row.error.mean, row.share(), 1e-15);
            EXPECT_LE(row.error.low, exact) << row.patterns << " patterns, " << nameOf(self);
            EXPECT_GE(row.error.high, exact) << row.patterns << " patterns, " << nameOf(self);
        }
    }
}

TEST(OneStepError, RowsAreTheSameOnAnyThreadsAndInAnyList)
{
    OneStepSettings settings;
    settings.neurons = 200;
    settings.patterns = {1, 20, 47};
    settings.trials = 95;
    settings.seed = 5;
    const std::vector<OneStepRow> one = *measureOneStepError(settings, {}, {}, 1);
    for (const int threads : {2, 3, 8})
        EXPECT_EQ(*measureOneStepError(settings, {}, {}, threads), one) << threads << " threads";
    // A single pattern's field has the pattern's own sign at each neuron, so nothing can flip.
    EXPECT_EQ(one[0].flips, 0);
    settings.patterns = {47};
    EXPECT_EQ(measureOneStepError(settings, {}, {}, 3)->front(), one[2]);
    settings.seed = 6;
    EXPECT_NE(measureOneStepError(settings, {}, {}, 3)->front().flips, one[2].flips);
}

TEST(OneStepError, RefusesSettingsOutOfRange)
{
    // Most cases put one value out of range. The last exceeds none of the limits tried before it,
    // but asks for 1024 * 1024 * 1000, over a billion, neuron steps, and is refused for that
    // product.
    const std::function<void(OneStepSettings&)> changes[] = {
        [](OneStepSettings& s) { s.neurons = 15; },
        [](OneStepSettings& s) { s.neurons = 1025; },
        [](OneStepSettings& s) { s.patterns = {}; },
        [](OneStepSettings& s) {
            s.patterns = {3, 0};  // a set of no patterns
        },
        [](OneStepSettings& s) { s.patterns = {2049}; },
        [](OneStepSettings& s) { s.trials = 1; },
        [](OneStepSettings& s) { s.trials = 100001; },
        [](OneStepSettings& s) {
            s.neurons = 1024;
            s.patterns = {1024};
            s.trials = 1000;
        },
    };
    for (const auto& change : changes) {
        OneStepSettings settings;
        settings.patterns = {10};
        change(settings);
        EXPECT_THROW(measureOneStepError(settings), std::invalid_argument);
    }
}

TEST(OneStepError, StopsOnRequestWithoutRows)
{
    OneStepSettings settings;
    settings.patterns = {10, 20};
    std::stop_source source;
    // Requested before the call, so the result must be empty as an optional, not a list of no
    // rows.
    source.request_stop();
    EXPECT_FALSE(measureOneStepError(settings, source.get_token()).has_value());
}

}  // namespace
}  // namespace hopfield
