// Hebb's fields from the overlaps against the updates under the trained real
// weights, which read every weight: the same states for every order, with
// the diagonal zeroed or kept, on sizes that end inside a word of bits or
// not, and with the stochastic draws taken alike.

#include "network/hebb_fields.h"

#include "network/real_update.h"
#include "network/real_weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace hopfield {
namespace {

PatternRows randomRows(int neurons, int count, std::mt19937& random)
{
    PatternRows rows{neurons, count, {}};
    for (int cell = 0; cell < neurons * count; ++cell)
        rows.cells.push_back(random() % 2 == 0 ? 1.0 : -1.0);
    return rows;
}

TEST(HebbFields, GiveTheStatesOfTheRealWeights)
{
    std::mt19937 random(29);
    for (const int neurons : {16, 77, 128, 300}) {
        for (const int count : {1, 5, neurons / 4, neurons}) {
            for (const SelfConnections self : {SelfConnections::Zero, SelfConnections::Keep}) {
                const PatternRows patterns = randomRows(neurons, count, random);
                const RealWeights weights = trainRealWeights(patterns, {LearningRule::Hebb, self});
                const HebbFields fields(patterns, self);
                // A stored pattern with a few cells flipped, and states at random,
                // whose fields are often 0.
                for (int start = 0; start < 6; ++start) {
                    std::vector<double> state = start == 0
                        ? randomRows(neurons, 1, random).cells
                        : std::vector<double>(patterns.pattern(0).begin(), patterns.pattern(0).end());
                    for (int f = 0; f < start * 3 && f < neurons; ++f)
                        state[random() % neurons] *= -1;
                    std::vector<double> expected(state.size());
                    std::vector<double> output(state.size());
                    realSynchronousUpdate(weights, 0, state, expected);
                    fields.synchronousUpdate(0, state, output);
                    ASSERT_EQ(output, expected) << neurons << " neurons, " << count << " patterns";

                    std::vector<int> order(state.size());
                    std::iota(order.begin(), order.end(), 0);
                    std::shuffle(order.begin(), order.end(), random);
                    std::vector<double> inOrder = state;
                    std::vector<double> expectedInOrder = state;
                    realOrderedUpdate(weights, 0, order, expectedInOrder);
                    fields.orderedUpdate(0, order, inOrder);
                    ASSERT_EQ(inOrder, expectedInOrder) << neurons << " neurons, " << count << " patterns";

                    const StochasticUpdate update{0, 1.0 / neurons, 0.4};
                    std::mt19937 noise(start);
                    std::mt19937 expectedNoise(start);
                    std::vector<double> stochastic = state;
                    std::vector<double> expectedStochastic = state;
                    realStochasticUpdate(weights, update, order, expectedNoise, expectedStochastic);
                    fields.stochasticUpdate(update, order, noise, stochastic);
                    ASSERT_EQ(stochastic, expectedStochastic) << neurons << " neurons, " << count << " patterns";
                    EXPECT_EQ(noise(), expectedNoise()) << "one draw a neuron";
                }
            }
        }
    }
}

}  // namespace
}  // namespace hopfield
