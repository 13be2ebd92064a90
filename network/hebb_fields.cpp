#include "network/hebb_fields.h"

#include "network/stochastic_choice.h"

namespace hopfield {

HebbFields::HebbFields(const PatternRows& patterns, SelfConnections selfConnections)
    : neurons_(patterns.neurons)
    , patterns_(patterns.count)
    , ownWeight_(selfConnections == SelfConnections::Keep ? 0 : -patterns.count)
    , signs_(static_cast<std::size_t>(patterns.neurons) * static_cast<std::size_t>(patterns.count))
{
    for (int m = 0; m < patterns_; ++m) {
        const std::span<const double> pattern = patterns.pattern(m);
        for (int j = 0; j < neurons_; ++j)
            signs_[static_cast<std::size_t>(j) * patterns_ + m] = pattern[j] > 0 ? 1 : -1;
    }
}

void HebbFields::overlapsOf(std::span<const double> state, std::vector<int>& overlaps) const
{
    overlaps.assign(static_cast<std::size_t>(patterns_), 0);
    for (int j = 0; j < neurons_; ++j) {
        const int x = state[j] > 0 ? 1 : -1;
        const int* row = signs_.data() + static_cast<std::size_t>(j) * patterns_;
        for (int m = 0; m < patterns_; ++m)
            overlaps[m] += row[m] * x;
    }
}

int HebbFields::fieldOf(int j, const std::vector<int>& overlaps, double value) const
{
    const int* row = signs_.data() + static_cast<std::size_t>(j) * patterns_;
    int field = 0;
    for (int m = 0; m < patterns_; ++m)
        field += row[m] * overlaps[m];
    return field + ownWeight_ * (value > 0 ? 1 : -1);
}

void HebbFields::synchronousUpdate(double threshold, std::span<const double> state, std::span<double> output) const
{
    std::vector<int> overlaps;
    overlapsOf(state, overlaps);
    for (int j = 0; j < neurons_; ++j)
        output[j] = fieldOf(j, overlaps, state[j]) < threshold ? kClear : kSet;
}

// When neuron j changes by d, every overlap M_m moves by x_m(j) d.
template<typename ValueOf>
void HebbFields::updateInOrder(std::span<const int> order, std::span<double> state, ValueOf valueOf) const
{
    std::vector<int> overlaps;
    overlapsOf(state, overlaps);
    for (const int j : order) {
        const double value = valueOf(static_cast<double>(fieldOf(j, overlaps, state[j])));
        if (value == state[j])
            continue;
        const int change = value > 0 ? 2 : -2;
        const int* row = signs_.data() + static_cast<std::size_t>(j) * patterns_;
        for (int m = 0; m < patterns_; ++m)
            overlaps[m] += row[m] * change;
        state[j] = value;
    }
}

void HebbFields::orderedUpdate(double threshold, std::span<const int> order, std::span<double> state) const
{
    updateInOrder(order, state, [threshold](double field) { return field < threshold ? kClear : kSet; });
}

void HebbFields::stochasticUpdate(const StochasticUpdate& update, std::span<const int> order, std::mt19937& noise,
                                  std::span<double> state) const
{
    updateInOrder(order, state, [&update, &noise](double field) {
        return static_cast<double>(
            stochasticValue((field - update.threshold) * update.fieldScale, update.temperature, noise));
    });
}

}  // namespace hopfield
