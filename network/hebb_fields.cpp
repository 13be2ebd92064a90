/*
 * Updates a network's state under Hebbian weights straight from the patterns, whose signs it holds
 * three ways: packed bits for overlaps, rows by pattern for the synchronous step, and rows by
 * neuron for steps that take one neuron at a time. An update first gets its overlaps from
 * overlapsOf and then sums fields from them. The ordered and stochastic updates share
 * updateInOrder and differ in the rule that turns a field into a value. No update writes a member.
 */
#include "network/hebb_fields.h"

#include "network/stochastic_choice.h"
#include "network/vector_clones.h"

#include <bit>

namespace hopfield {

HebbFields::HebbFields(const PatternRows& patterns, SelfConnections selfConnections)
    : neurons_(patterns.neurons)
    , patterns_(patterns.count)
    , words_((patterns.neurons + 63) / 64)
    , ownWeight_(selfConnections == SelfConnections::Keep ? 0 : -patterns.count)
    , bits_(static_cast<std::size_t>(patterns.count) * static_cast<std::size_t>(words_))
    , byPattern_(static_cast<std::size_t>(patterns.count) * 64 * static_cast<std::size_t>(words_))
    , byNeuron_(static_cast<std::size_t>(patterns.neurons) * static_cast<std::size_t>(patterns.count))
{
    for (int m = 0; m < patterns_; ++m) {
        const std::span<const double> pattern = patterns.pattern(m);
        for (int j = 0; j < neurons_; ++j) {
            const bool set = pattern[j] > 0;
            // The vectors start at zero, so OR can set the bits and the padding stays 0. With 100
            // neurons a row of byPattern_ takes 128 bytes, the last 28 of them 0.
            bits_[static_cast<std::size_t>(m) * words_ + j / 64] |= std::uint64_t{set} << (j % 64);
            byPattern_[static_cast<std::size_t>(m) * 64 * words_ + j] = set ? 1 : -1;
            byNeuron_[static_cast<std::size_t>(j) * patterns_ + m] = set ? 1 : -1;
        }
    }
}

void HebbFields::overlapsOf(std::span<const double> state, std::vector<std::int32_t>& overlaps) const
{
    std::vector<std::uint64_t> stateBits(static_cast<std::size_t>(words_));
    for (int j = 0; j < neurons_; ++j)
        stateBits[j / 64] |= std::uint64_t{state[j] > 0} << (j % 64);
    overlaps.resize(static_cast<std::size_t>(patterns_));
    for (int m = 0; m < patterns_; ++m) {
        int differing = 0;
        for (int w = 0; w < words_; ++w)
            differing += std::popcount(bits_[static_cast<std::size_t>(m) * words_ + w] ^ stateBits[w]);
        // With 100 neurons of which 30 differ, 70 agree and the overlap is 100 - 60 = 40.
        overlaps[m] = neurons_ - 2 * differing;
    }
}

// Pattern by pattern over whole words of 64 neurons, loops without a
// remainder, which the compiler vectorises.
HOPFIELD_VECTOR_CLONES void HebbFields::synchronousUpdate(double threshold, std::span<const double> state,
                                                          std::span<double> output) const
{
    std::vector<std::int32_t> overlaps;
    overlapsOf(state, overlaps);
    const std::size_t padded = std::size_t{64} * static_cast<std::size_t>(words_);
    std::vector<std::int32_t> fields(padded);
    // The state is read for the last time here, before any output is written, so output may be the
    // same cells as state.
    for (int j = 0; j < neurons_; ++j)
        fields[j] = ownWeight_ * (state[j] > 0 ? 1 : -1);
    for (int m = 0; m < patterns_; ++m) {
        const std::int8_t* row = byPattern_.data() + static_cast<std::size_t>(m) * padded;
        const std::int32_t overlap = overlaps[m];
        for (std::size_t w = 0; w < padded; w += 64)
            for (std::size_t b = 0; b < 64; ++b)
                fields[w + b] += row[w + b] * overlap;
    }
    for (int j = 0; j < neurons_; ++j)
        output[j] = fields[j] < threshold ? kClear : kSet;
}

// When neuron j changes by d, every overlap M_m moves by x_m(j) d.
template<typename ValueOf>
void HebbFields::updateInOrder(std::span<const int> order, std::span<double> state, ValueOf valueOf) const
{
    std::vector<std::int32_t> overlaps;
    overlapsOf(state, overlaps);
    for (const int j : order) {
        const std::int8_t* row = byNeuron_.data() + static_cast<std::size_t>(j) * patterns_;
        // Uses the neuron's present value, the one the overlaps hold, so that its own p terms
        // cancel exactly where the diagonal is zeroed.
        std::int32_t field = ownWeight_ * (state[j] > 0 ? 1 : -1);
        for (int m = 0; m < patterns_; ++m)
            field += row[m] * overlaps[m];
        // Called before the test for a change, so that a stochastic rule draws for an unchanged
        // neuron too.
        const double value = valueOf(static_cast<double>(field));
        if (value == state[j])
            continue;
        // Between +1 and -1 a change is 2 either way. A neuron going from +1 to -1 where x_m(j) is
        // -1 raises that overlap by 2, say from 40 to 42.
        const std::int32_t change = value > 0 ? 2 : -2;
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
        // The threshold is in the field's own units and comes off before scaling: field 30,
        // threshold 10 and scale 0.01 give 0.2.
        return static_cast<double>(
            stochasticValue((field - update.threshold) * update.fieldScale, update.temperature, noise));
    });
}

}  // namespace hopfield
