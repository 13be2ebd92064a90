#include "network/asynchronous_step.h"
#include "network/hebbian_weights.h"
#include "network/real_update.h"
#include "network/update_order.h"

#include "support/planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace hopfield {
namespace {

// Three neurons in a chain, each neuron's field worked by hand from the
// values the neurons before it have just taken.
TEST(SequentialOrder, UpdatesFromTheFirstNeuronToTheLastOnAHandCheckedCase)
{
    // w = [[0, 1, 0], [1, 0, 2], [0, 2, 0]].
    const RealWeights weights{3, {0, 1, 0, 1, 0, 2, 0, 2, 0}};
    // Neuron 0: h = x1 = -1, cleared. Neuron 1: h = x0 + 2 x2 = -1 + 2 = 1,
    // set. Neuron 2: h = 2 x1 = 2, set.
    std::vector<double> state{1, -1, 1};
    const std::vector<int> sequential{0, 1, 2};
    realOrderedUpdate(weights, 0, sequential, state);
    EXPECT_EQ(state, (std::vector<double>{-1, 1, 1}));
    // The synchronous update of the same start: h = (-1, 3, -2).
    std::vector<double> output(3);
    realSynchronousUpdate(weights, 0, std::vector<double>{1, -1, 1}, output);
    EXPECT_EQ(output, (std::vector<double>{-1, 1, -1}));
    // A threshold of 1.5 clears neuron 1 (h = 1) and so neuron 2 after it.
    state = {1, -1, 1};
    realOrderedUpdate(weights, 1.5, sequential, state);
    EXPECT_EQ(state, (std::vector<double>{-1, -1, -1}));
}

// Neuron by neuron, each field summed afresh over the values so far, under
// symmetric random weights and thresholds either side of 0.
TEST(OrderedUpdate, AgreesWithFieldsSummedAfreshForEveryNeuron)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<double> weight(-1, 1);
    for (const int n : {16, 100}) {
        RealWeights weights{n, std::vector<double>(static_cast<std::size_t>(n) * n)};
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= i; ++j)
                weights.values[static_cast<std::size_t>(i) * n + j]
                    = weights.values[static_cast<std::size_t>(j) * n + i] = weight(random);
        for (const double threshold : {0.0, 0.7, -0.7}) {
            std::vector<double> state(static_cast<std::size_t>(n));
            for (double& x : state)
                x = random() % 2 ? 1 : -1;
            std::vector<int> order(static_cast<std::size_t>(n));
            shuffleNeurons(order, random);
            std::vector<double> expected = state;
            for (const int j : order) {
                double field = 0;
                for (int i = 0; i < n; ++i)
                    field += weights.at(i, j) * expected[i];
                expected[j] = field < threshold ? -1 : 1;
            }
            realOrderedUpdate(weights, threshold, order, state);
            EXPECT_EQ(state, expected) << n << " neurons, threshold " << threshold;
        }
    }
}

TEST(SequentialOrder, IsTheNeuronsInTurn)
{
    const NeuronOrder order = sequentialNeuronOrder();
    for (int n = 0; n < kNeurons; ++n)
        EXPECT_EQ(order[n], n);
}

// Three patterns give odd weights and so odd fields, never 0: at a
// temperature near 0 every draw follows the sign of the field.
TEST(StochasticOrder, AsTheTemperatureFallsBehavesAsTheAsynchronousOrder)
{
    std::mt19937 random(5);
    const std::vector<Plane> patterns = testing_support::randomSignPatterns(3, random);
    const WeightValues weights = hebbianWeights(patterns);
    PlaneStore asynchronous;
    asynchronous.setPlane(kStatePlane, testing_support::randomSigns(random));
    PlaneStore stochastic = asynchronous;
    UpdateGenerators first(11);
    UpdateGenerators second(11);
    for (int press = 0; press < 5; ++press) {
        const Branch branch = asynchronousStep(asynchronous, weights, randomNeuronOrder(first.order));
        EXPECT_EQ(
            stochasticStep(stochastic, weights, randomNeuronOrder(second.order), 1.0 / kNeurons, 1e-3, second.noise),
            branch);
        ASSERT_EQ(stochastic.plane(kStatePlane), asynchronous.plane(kStatePlane)) << "press " << press;
    }
}

// Under no weights every field is 0, and each neuron is set at even odds.
TEST(StochasticOrder, SetsANeuronOfNoFieldAtEvenOdds)
{
    const RealWeights none{kMaxRealNeurons, std::vector<double>(std::size_t{kMaxRealNeurons} * kMaxRealNeurons, 0.0)};
    std::vector<int> order(kMaxRealNeurons);
    std::mt19937 orders(3);
    shuffleNeurons(order, orders);
    std::mt19937 noise(4);
    std::vector<double> state(kMaxRealNeurons, -1.0);
    realStochasticUpdate(none, {0, 1, 0.5}, order, noise, state);
    int set = 0;
    for (const double x : state)
        set += x == kSet;
    // 1024 fair coins: 512 +- 16, so 4 standard deviations either side.
    EXPECT_NEAR(set, 512, 64);
}

TEST(UpdateOrders, RefuseTemperaturesAndThresholdsThatAreNoNumbers)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double temperature : {0.0, -1.0, inf, std::nan("")})
        EXPECT_THROW(checkDynamics({UpdateMode::Stochastic, temperature, 0}), std::invalid_argument) << temperature;
    EXPECT_NO_THROW(checkDynamics({UpdateMode::Asynchronous, 0, 0})) << "only the stochastic order reads T";
    EXPECT_NO_THROW(checkDynamics({UpdateMode::Stochastic, 1e-300, -20}));
    for (const double threshold : {inf, -inf, std::nan("")})
        EXPECT_THROW(checkDynamics({UpdateMode::Synchronous, 1, threshold}), std::invalid_argument) << threshold;
}

}  // namespace
}  // namespace hopfield
