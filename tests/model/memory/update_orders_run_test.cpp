/*
 * Runs whole memories, trained on random samples, under each update order and learning rule, and
 * checks properties that must hold for any samples. Energies are compared with a separate
 * written-out calculation, so an error in the memory's own formula cannot hide itself. Other tests
 * run two copies of one trained memory side by side, which leaves the dynamics as their only
 * difference. The generators have fixed seeds, so a failure repeats.
 */
#include "model/memory/associative_memory.h"

#include "network/flipped_cells.h"
#include "support/planes.h"
#include "support/random_memory.h"
#include "support/sample_values.h"
#include "support/written_out.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace hopfield {
namespace {

// The tests that loop over this list pick the expected threshold by rule; a new entry gets 0 there
// unless it is handled like Covariance.
constexpr LearningRule kRules[]
    = {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance};

// Symmetric weights with a zero diagonal: a neuron that changes sign along
// its field less the threshold lowers the energy, so no press raises it.
TEST(UpdateOrdersRun, TheEnergyNeverRisesUnderTheAsynchronousAndSequentialOrders)
{
    std::mt19937 random(2028);
    for (const LearningRule rule : kRules) {
        for (const UpdateMode mode : {UpdateMode::Asynchronous, UpdateMode::Sequential}) {
            AssociativeMemory memory = testing_support::trainedOnRandomSamples(random, {rule, SelfConnections::Zero});
            // Must match what the memory really applies, because the written-out energy takes it
            // as an argument. The other rules get 0.
            const double threshold = rule == LearningRule::Covariance ? -3.5 : 0;
            memory.setDynamics({mode, 1, threshold});
            for (int start = 0; start < 10; ++start) {
                memory.reset();
                // Random starts lie far from the stored samples, so the presses have energy to
                // lose.
                memory.drawInput(testing_support::randomSigns(random));
                double before = testing_support::energyWrittenOut(memory, memory.state(), threshold);
                for (int press = 0; press < 10; ++press) {
                    memory.press();
                    const double after = testing_support::energyWrittenOut(memory, memory.state(), threshold);
                    // The sums are floating point, so an unchanged state may differ by rounding;
                    // 1e-9 allows for that and for no real rise.
                    ASSERT_LE(after, before + 1e-9) << nameOf(rule) << ", press " << press;
                    ASSERT_NEAR(memory.networkEnergy(), after, 1e-9);
                    before = after;
                }
            }
        }
    }
}

TEST(UpdateOrdersRun, TheEnergyCountsAKeptDiagonalAndTheThreshold)
{
    std::mt19937 random(9);
    for (const LearningRule rule : kRules) {
        AssociativeMemory memory = testing_support::trainedOnRandomSamples(random, {rule, SelfConnections::Keep});
        memory.setDynamics({UpdateMode::Synchronous, 1, 2.5});
        memory.drawInput(testing_support::randomSigns(random));
        // Every rule is given 2.5 above, but the expected energy counts it for Covariance alone: a
        // memory that used it under another rule would fail here.
        const double threshold = rule == LearningRule::Covariance ? 2.5 : 0;
        EXPECT_NEAR(memory.networkEnergy(), testing_support::energyWrittenOut(memory, memory.state(), threshold), 1e-9)
            << nameOf(rule);
    }
}

// The run's tests are the same whatever the order: a stored pattern that is
// a fixed point advances once after a reset and then matches exactly.
TEST(UpdateOrdersRun, EveryOrderEndsAtAFixedPointWithTheExactMatch)
{
    std::mt19937 random(64);
    for (const LearningRule rule : {LearningRule::Storkey, LearningRule::Projection}) {
        for (const UpdateMode mode :
             {UpdateMode::Synchronous, UpdateMode::Asynchronous, UpdateMode::Sequential, UpdateMode::Stochastic}) {
            AssociativeMemory memory = testing_support::trainedOnRandomSamples(random, {rule, SelfConnections::Zero});
            // The temperature matters to the stochastic order, where 1e-6 leaves chance
            // practically no part, so the fixed point holds as in the other orders.
            memory.setDynamics({mode, 1e-6, 0});
            memory.reset();
            memory.drawInput(memory.sample(2));
            // The reset leaves no earlier output equal to the pattern, so the first press advances
            // although the state does not change; the second finds the repetition.
            EXPECT_EQ(memory.press().branch, Branch::Advance);
            EXPECT_EQ(memory.press().branch, Branch::ExactMatch) << nameOf(rule);
            EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");
            EXPECT_EQ(memory.state(), memory.sample(2));
        }
    }
}

// The memory's stochastic presses at a temperature near 0 are its
// asynchronous presses, order for order, under the real rules.
TEST(UpdateOrdersRun, StochasticPressesNearNoTemperatureAreAsynchronousOnes)
{
    std::mt19937 random(3);
    for (const LearningRule rule : {LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance}) {
        AssociativeMemory asynchronous = testing_support::trainedOnRandomSamples(random, {rule, SelfConnections::Zero});
        // Copied after the training, so both have the same samples and weights; training a second
        // memory would draw other samples from the generator.
        AssociativeMemory stochastic = asynchronous;
        asynchronous.setDynamics({UpdateMode::Asynchronous, 1, 0});
        stochastic.setDynamics({UpdateMode::Stochastic, 1e-9, 0});
        for (AssociativeMemory* memory : {&asynchronous, &stochastic}) {
            // Both need the same seed, as the order in which neurons are visited is random and the
            // states would part with different orders.
            memory->setUpdateSeed(77);
            memory->reset();
        }
        // Drawn once and given to both. With 20 of 64 cells flipped the presses have something to
        // correct.
        const Plane noisy = withFlippedCells(asynchronous.sample(0), 20, random);
        asynchronous.drawInput(noisy);
        stochastic.drawInput(noisy);
        for (int press = 0; press < 6; ++press) {
            EXPECT_EQ(stochastic.press().branch, asynchronous.press().branch);
            // Stops at the first difference, since later presses would only carry it on.
            ASSERT_EQ(stochastic.state(), asynchronous.state()) << nameOf(rule) << ", press " << press;
        }
    }
}

// Only the covariance rule reads the threshold: one beyond every field
// clears every neuron there, and changes nothing under the other rules.
TEST(UpdateOrdersRun, OnlyTheCovarianceRuleReadsTheThreshold)
{
    for (const LearningRule rule : kRules) {
        // Started anew for each rule, so the samples do not depend on the rules tried before.
        std::mt19937 random(12);
        AssociativeMemory memory = testing_support::trainedOnRandomSamples(random, {rule, SelfConnections::Zero});
        // Copied before the threshold is set, so this one keeps the default dynamics.
        AssociativeMemory without = memory;
        memory.setDynamics({UpdateMode::Synchronous, 1, 1e6});
        for (AssociativeMemory* m : {&memory, &without}) {
            m->drawInput(memory.sample(1));
            m->press();
        }
        if (rule == LearningRule::Covariance)
            EXPECT_EQ(memory.state(), testing_support::filledWith(kClear));
        else
            EXPECT_EQ(memory.state(), without.state()) << nameOf(rule);
    }
}

TEST(UpdateOrdersRun, ARefusedTemperatureChangesNothing)
{
    AssociativeMemory memory;
    memory.setDynamics({UpdateMode::Asynchronous, 2, 0});
    // A temperature of 0 is refused for the stochastic order. The mode differs from the one set
    // before, so a partial assignment would show below.
    EXPECT_THROW(memory.setDynamics({UpdateMode::Stochastic, 0, 0}), std::invalid_argument);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(memory.dynamics(), (Dynamics{UpdateMode::Asynchronous, 2, 0}));
}

}  // namespace
}  // namespace hopfield
