#include "network/real_update.h"

#include "network/real_loops.h"
#include "network/stochastic_choice.h"
#include "network/vector_clones.h"

#include <numeric>
#include <vector>

namespace hopfield {
namespace {

[[gnu::always_inline]] inline double fieldOf(const RealWeights& weights, const double* state, int j)
{
    return dotProduct(weights.values.data() + static_cast<std::size_t>(j) * weights.neurons, state,
                      static_cast<std::size_t>(weights.neurons));
}

double valueOfField(double field, double threshold) { return field < threshold ? kClear : kSet; }

// The neurons in `order`, each given the value that `valueOf` finds for its
// field. The fields start as the synchronous update's sums; when neuron j
// changes by d every field h(k) moves by w(k, j) d, which the rules'
// weights, symmetric to the last bit, hold in row j: n products a change
// rather than n a neuron, and none of them waiting for the one before.
template<typename ValueOf>
[[gnu::always_inline]] inline void updateInOrder(const RealWeights& weights, std::span<const int> order,
                                                 std::span<double> state, ValueOf valueOf)
{
    const auto n = static_cast<std::size_t>(weights.neurons);
    std::vector<double> fields(n);
    for (std::size_t j = 0; j < n; ++j)
        fields[j] = fieldOf(weights, state.data(), static_cast<int>(j));
    for (const int j : order) {
        const double value = valueOf(fields[j]);
        const double change = value - state[j];
        if (change == 0)
            continue;
        const double* row = weights.values.data() + static_cast<std::size_t>(j) * n;
        for (std::size_t k = 0; k < n; ++k)
            fields[k] += row[k] * change;
        state[j] = value;
    }
}

}  // namespace

HOPFIELD_VECTOR_CLONES void realSynchronousUpdate(const RealWeights& weights, double threshold,
                                                  std::span<const double> state, std::span<double> output)
{
    for (int j = 0; j < weights.neurons; ++j)
        output[j] = valueOfField(fieldOf(weights, state.data(), j), threshold);
}

HOPFIELD_VECTOR_CLONES void realOrderedUpdate(const RealWeights& weights, double threshold, std::span<const int> order,
                                              std::span<double> state)
{
    updateInOrder(weights, order, state, [threshold](double field) { return valueOfField(field, threshold); });
}

HOPFIELD_VECTOR_CLONES void realStochasticUpdate(const RealWeights& weights, const StochasticUpdate& update,
                                                 std::span<const int> order, std::mt19937& noise,
                                                 std::span<double> state)
{
    updateInOrder(weights, order, state, [&update, &noise](double field) {
        return static_cast<double>(
            stochasticValue((field - update.threshold) * update.fieldScale, update.temperature, noise));
    });
}

HOPFIELD_VECTOR_CLONES double realEnergy(const RealWeights& weights, double threshold, std::span<const double> state)
{
    double pairs = 0;
    for (int i = 0; i < weights.neurons; ++i)
        pairs += state[i] * fieldOf(weights, state.data(), i);
    return -pairs / 2 + threshold * std::accumulate(state.begin(), state.end(), 0.0);
}

}  // namespace hopfield
