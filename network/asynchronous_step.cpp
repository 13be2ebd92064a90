#include "network/asynchronous_step.h"

#include "network/flipped_cells.h"
#include "network/local_fields.h"
#include "network/output_judgement.h"
#include "network/vector_clones.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace hopfield {

NeuronOrder randomNeuronOrder(std::mt19937& generator)
{
    NeuronOrder order;
    std::iota(order.begin(), order.end(), 0);
    for (int n = 0; n + 1 < kNeurons; ++n) {
        const int pick = n + static_cast<int>(uniformBelow(generator, static_cast<std::uint32_t>(kNeurons - n)));
        std::swap(order[n], order[pick]);
    }
    return order;
}

HOPFIELD_VECTOR_CLONES Branch asynchronousStep(PlaneStore& planes, const WeightValues& weights,
                                               const NeuronOrder& order)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined behaviour.
    std::array<std::uint32_t, kNeurons> x;
    for (int n = 0; n < kNeurons; ++n)
        x[n] = static_cast<std::uint32_t>(planes.neuron(kStatePlane, n));
    for (const int j : order) {
        std::uint32_t sum = 0;
        for (int i = 0; i < kNeurons; ++i)
            sum += static_cast<std::uint32_t>(weights[i * kNeurons + j]) * x[i];
        x[j] = static_cast<std::uint32_t>(outputOfField(static_cast<std::int32_t>(sum)));
    }
    for (int n = 0; n < kNeurons; ++n)
        planes.setCell(kOutputPlane, columnOfNeuron(n), rowOfNeuron(n), static_cast<std::int32_t>(x[n]));
    return judgeOutput(planes);
}

}  // namespace hopfield
