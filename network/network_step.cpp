/*
 * Runs one update of the network and derives its fields and energy, using integer or real
 * arithmetic according to whether the weights hold a real matrix. A step reads the state plane,
 * fills the output plane and returns the Branch that judging the output gives. The real path works
 * on doubles in neuron order, so planes are converted on the way in and out. The functions that
 * take a single state work without the plane store.
 */
#include "network/network_step.h"

#include "network/asynchronous_step.h"
#include "network/energy.h"
#include "network/local_fields.h"
#include "network/output_judgement.h"
#include "network/real_update.h"
#include "network/weighted_update.h"

#include <algorithm>
#include <array>

namespace hopfield {
namespace {

// Values come in neuron order while a plane is indexed by column first, so neuron 10 lands at
// column 2, row 1. All 64 cells are written, so the plane may come in uninitialised.
void setPlane(Plane& plane, const RealNeurons& values)
{
    for (int n = 0; n < kNeurons; ++n)
        plane[columnOfNeuron(n)][rowOfNeuron(n)] = static_cast<std::int32_t>(values[n]);
}

double fieldScaleOf(const WeightMatrix& weights) { return textbookFieldScale(weights.training().rule, kNeurons); }

Branch integerStep(PlaneStore& planes, const WeightMatrix& weights, const Dynamics& dynamics,
                   UpdateGenerators& generators)
{
    switch (dynamics.mode) {
    case UpdateMode::Synchronous: return recognitionStep(planes, weights);
    case UpdateMode::Asynchronous:
        return asynchronousStep(planes, weights.values(), randomNeuronOrder(generators.order));
    case UpdateMode::Sequential: return asynchronousStep(planes, weights.values(), sequentialNeuronOrder());
    case UpdateMode::Stochastic:
        return stochasticStep(planes, weights.values(), randomNeuronOrder(generators.order), fieldScaleOf(weights),
                              dynamics.temperature, generators.noise);
    }
    // Reached only for a mode that none of the cases names; the planes are then left untouched.
    return Branch::Advance;
}

Branch realStep(PlaneStore& planes, const RealWeights& real, const WeightMatrix& weights, const Dynamics& dynamics,
                UpdateGenerators& generators)
{
    const double threshold = thresholdUnder(weights.training().rule, dynamics);
    RealNeurons x = neuronValuesOf(planes.plane(kStatePlane));
    switch (dynamics.mode) {
    case UpdateMode::Synchronous: {
        // The update writes its output while still reading the state for later neurons, so it
        // needs a copy: sharing x would let neuron 1 see neuron 0's new value.
        const RealNeurons state = x;
        realSynchronousUpdate(real, threshold, state, x);
        break;
    }
    case UpdateMode::Asynchronous: realOrderedUpdate(real, threshold, randomNeuronOrder(generators.order), x); break;
    case UpdateMode::Sequential: realOrderedUpdate(real, threshold, sequentialNeuronOrder(), x); break;
    case UpdateMode::Stochastic:
        realStochasticUpdate(real, {threshold, fieldScaleOf(weights), dynamics.temperature},
                             randomNeuronOrder(generators.order), generators.noise, x);
        break;
    }
    // Judging compares the output plane with the earlier ones, so the new values must be in place
    // first.
    setPlane(planes.plane(kOutputPlane), x);
    return judgeOutput(planes);
}

}  // namespace

Branch networkStep(PlaneStore& planes, const WeightMatrix& weights, const Dynamics& dynamics,
                   UpdateGenerators& generators)
{
    const std::optional<RealWeights>& real = weights.realWeights();
    return real ? realStep(planes, *real, weights, dynamics, generators)
                : integerStep(planes, weights, dynamics, generators);
}

Plane synchronousOutput(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state)
{
    Plane output;
    const std::optional<RealWeights>& real = weights.realWeights();
    if (!real) {
        weightedUpdate(weights.values(), state, output);
        return output;
    }
    RealNeurons values;
    realSynchronousUpdate(*real, thresholdUnder(weights.training().rule, dynamics), neuronValuesOf(state), values);
    setPlane(output, values);
    return output;
}

NetworkFields networkFields(const WeightMatrix& weights, const Plane& state)
{
    // Zeroed because the real path accumulates into it. The threshold is not subtracted on either
    // path.
    NetworkFields fields{};
    const std::optional<RealWeights>& real = weights.realWeights();
    if (!real) {
        const LocalFields whole = localFields(weights.values(), state);
        std::copy(whole.begin(), whole.end(), fields.begin());
        return fields;
    }
    const RealNeurons values = neuronValuesOf(state);
    for (int j = 0; j < kNeurons; ++j)
        for (int i = 0; i < kNeurons; ++i)
            fields[static_cast<std::size_t>(j)] += real->at(i, j) * values[static_cast<std::size_t>(i)];
    return fields;
}

double networkEnergy(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state)
{
    const std::optional<RealWeights>& real = weights.realWeights();
    // Converting before halving keeps the half of an odd sum: 3 gives -1.5. The integer path has
    // no threshold term.
    if (!real)
        return -static_cast<double>(weightedPairs(weights, state)) / 2;
    return realEnergy(*real, thresholdUnder(weights.training().rule, dynamics), neuronValuesOf(state));
}

}  // namespace hopfield
