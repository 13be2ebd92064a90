#include "network/asynchronous_step.h"

#include "network/local_fields.h"
#include "network/output_judgement.h"
#include "network/stochastic_choice.h"
#include "network/uniform_below.h"
#include "network/vector_clones.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace hopfield {
namespace {

// The neurons in `order`, each given the value that `valueOf` finds for its
// field. Unsigned arithmetic gives the 32-bit wrap-around without undefined
// behaviour. Sums modulo 2^32 are linear, so when neuron j changes by d
// every field h(k) moves by w(j, k) * d, row j of the matrix: the fields stay
// exactly the sums over the values updated so far, at 64 products a change
// rather than 4096 a neuron.
template<typename ValueOf>
Branch updateInOrder(PlaneStore& planes, const WeightValues& weights, const NeuronOrder& order, ValueOf valueOf)
{
    std::array<std::uint32_t, kNeurons> x;
    std::array<std::uint32_t, kNeurons> fields;
    const LocalFields start = localFields(weights, planes.plane(kStatePlane));
    for (int n = 0; n < kNeurons; ++n) {
        x[n] = static_cast<std::uint32_t>(planes.neuron(kStatePlane, n));
        fields[n] = static_cast<std::uint32_t>(start[n]);
    }
    for (const int j : order) {
        const auto value = static_cast<std::uint32_t>(valueOf(static_cast<std::int32_t>(fields[j])));
        if (value == x[j])
            continue;
        const std::uint32_t change = value - x[j];
        for (int k = 0; k < kNeurons; ++k)
            fields[k] += static_cast<std::uint32_t>(weights[j * kNeurons + k]) * change;
        x[j] = value;
    }
    for (int n = 0; n < kNeurons; ++n)
        planes.setCell(kOutputPlane, columnOfNeuron(n), rowOfNeuron(n), static_cast<std::int32_t>(x[n]));
    return judgeOutput(planes);
}

}  // namespace

void shuffleNeurons(std::span<int> order, std::mt19937& generator)
{
    std::iota(order.begin(), order.end(), 0);
    const auto count = static_cast<std::uint32_t>(order.size());
    for (std::uint32_t n = 0; n + 1 < count; ++n) {
        const std::uint32_t pick = n + uniformBelow(generator, count - n);
        std::swap(order[n], order[pick]);
    }
}

NeuronOrder randomNeuronOrder(std::mt19937& generator)
{
    NeuronOrder order;
    shuffleNeurons(order, generator);
    return order;
}

NeuronOrder sequentialNeuronOrder()
{
    NeuronOrder order;
    std::iota(order.begin(), order.end(), 0);
    return order;
}

HOPFIELD_VECTOR_CLONES Branch asynchronousStep(PlaneStore& planes, const WeightValues& weights,
                                               const NeuronOrder& order)
{
    return updateInOrder(planes, weights, order, outputOfField);
}

HOPFIELD_VECTOR_CLONES Branch stochasticStep(PlaneStore& planes, const WeightValues& weights, const NeuronOrder& order,
                                             double fieldScale, double temperature, std::mt19937& noise)
{
    return updateInOrder(planes, weights, order,
                         [&](std::int32_t field) { return stochasticValue(field * fieldScale, temperature, noise); });
}

}  // namespace hopfield
