/*
 * Carries a network through its recognition run. Each step computes an output plane from the state
 * plane and compares it with the last two accepted outputs; a match fills the result line, while
 * any other output becomes the next state. Once the result line is filled, further steps still
 * update the planes but no longer count, until a reset empties it.
 */
#include "network/recognition_run.h"

#include "network/vector_clones.h"

namespace hopfield {
namespace {

// A fixed text followed by a number in plain decimal.
std::string numbered(std::string text, std::int32_t number)
{
    text += std::to_string(number);
    return text;
}

}  // namespace

HOPFIELD_VECTOR_CLONES void Network::updateOutput()
{
    std::array<std::uint32_t, kNeurons> state;
    for (int n = 0; n < kNeurons; ++n)
        state[n] = static_cast<std::uint32_t>(planes_.neuron(kStatePlane, n));

    const auto& w = weights_.values();
    std::array<std::uint32_t, kNeurons> sums{};
    for (int i = 0; i < kNeurons; ++i)
        for (int j = 0; j < kNeurons; ++j)
            sums[j] += static_cast<std::uint32_t>(w[i * kNeurons + j]) * state[i];

    // The wrapped sum is read as signed: 0 sets the neuron, while a sum of 2^31 reads as negative
    // and clears it.
    for (int j = 0; j < kNeurons; ++j) {
        const bool negative = static_cast<std::int32_t>(sums[j]) < 0;
        planes_.setCell(kOutputPlane, columnOfNeuron(j), rowOfNeuron(j), negative ? kClear : kSet);
    }
}

Branch Network::recognitionStep()
{
    if (resultLine_.empty()) {
        ++stepCounter_;
        stepLine_ = numbered("Шаг - ", stepCounter_);
    }
    updateOutput();

    if (planes_.countEqualCells(kOutputPlane, kLastOutputPlane) == kNeurons) {
        resultLine_ = numbered("Точное совпадение, итерация - ", stepCounter_);
        return Branch::ExactMatch;
    }
    if (planes_.countEqualCells(kOutputPlane, kEarlierOutputPlane) == kNeurons) {
        resultLine_ = numbered("Зацикливание, итерация - ", stepCounter_);
        return Branch::Cycle;
    }
    planes_.copy(kOutputPlane, kStatePlane);
    // Moves the last output on before the next line replaces it.
    planes_.copy(kLastOutputPlane, kEarlierOutputPlane);
    planes_.copy(kStatePlane, kLastOutputPlane);
    // A match at step 10 has already returned above, so its own result line stands.
    if (stepCounter_ == kStepLimit)
        resultLine_ = "Не распознать";
    return Branch::Advance;
}

void Network::reset()
{
    // With the last output all -1, a first output of all -1 already counts as an exact match at
    // step 1. Samples and weights are kept.
    for (int plane : {kOutputPlane, kStatePlane, kLastOutputPlane, kEarlierOutputPlane})
        planes_.fill(plane, kClear);
    resultLine_.clear();
    stepCounter_ = 0;
    stepLine_.assign(1, ' ');  // a single blank, not "Шаг - 0"
}

}  // namespace hopfield
