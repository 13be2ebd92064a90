#include "network/real_update.h"

#include "network/real_dot.h"
#include "network/stochastic_choice.h"
#include "network/vector_clones.h"

#include <numeric>

namespace hopfield {
namespace {

[[gnu::always_inline]] inline double fieldOf(const RealWeights& weights, const double* state, int j)
{
    return dotProduct(weights.values.data() + static_cast<std::size_t>(j) * weights.neurons, state,
                      static_cast<std::size_t>(weights.neurons));
}

double valueOfField(double field, double threshold) { return field < threshold ? kClear : kSet; }

}  // namespace

HOPFIELD_VECTOR_CLONES double realField(const RealWeights& weights, std::span<const double> state, int j)
{
    return fieldOf(weights, state.data(), j);
}

HOPFIELD_VECTOR_CLONES void realSynchronousUpdate(const RealWeights& weights, double threshold,
                                                  std::span<const double> state, std::span<double> output)
{
    for (int j = 0; j < weights.neurons; ++j)
        output[j] = valueOfField(fieldOf(weights, state.data(), j), threshold);
}

// Each field is summed afresh from the state as it stands rather than moved
// by the changes before it, so that it is the same sum to the last bit as a
// synchronous update of that state would take.
HOPFIELD_VECTOR_CLONES void realOrderedUpdate(const RealWeights& weights, double threshold, std::span<const int> order,
                                              std::span<double> state)
{
    for (const int j : order)
        state[j] = valueOfField(fieldOf(weights, state.data(), j), threshold);
}

HOPFIELD_VECTOR_CLONES void realStochasticUpdate(const RealWeights& weights, const StochasticUpdate& update,
                                                 std::span<const int> order, std::mt19937& noise,
                                                 std::span<double> state)
{
    for (const int j : order) {
        const double field = (fieldOf(weights, state.data(), j) - update.threshold) * update.fieldScale;
        state[j] = stochasticValue(field, update.temperature, noise);
    }
}

HOPFIELD_VECTOR_CLONES double realEnergy(const RealWeights& weights, double threshold, std::span<const double> state)
{
    double pairs = 0;
    for (int i = 0; i < weights.neurons; ++i)
        pairs += state[i] * fieldOf(weights, state.data(), i);
    return -pairs / 2 + threshold * std::accumulate(state.begin(), state.end(), 0.0);
}

}  // namespace hopfield
