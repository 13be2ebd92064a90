#include "network/network_step.h"

#include "network/asynchronous_step.h"
#include "network/energy.h"
#include "network/output_judgement.h"
#include "network/real_update.h"
#include "network/weighted_update.h"

#include <array>

namespace hopfield {
namespace {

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
    return Branch::Advance;
}

Branch realStep(PlaneStore& planes, const WeightMatrix& weights, const Dynamics& dynamics, UpdateGenerators& generators)
{
    const RealWeights& real = *weights.realWeights();
    const double threshold = thresholdUnder(weights.training().rule, dynamics);
    RealNeurons x = neuronValuesOf(planes.plane(kStatePlane));
    switch (dynamics.mode) {
    case UpdateMode::Synchronous: {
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
    setPlane(planes.plane(kOutputPlane), x);
    return judgeOutput(planes);
}

}  // namespace

Branch networkStep(PlaneStore& planes, const WeightMatrix& weights, const Dynamics& dynamics,
                   UpdateGenerators& generators)
{
    return weights.realWeights() ? realStep(planes, weights, dynamics, generators)
                                 : integerStep(planes, weights, dynamics, generators);
}

Plane synchronousOutput(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state)
{
    Plane output;
    if (!weights.realWeights()) {
        weightedUpdate(weights.values(), state, output);
        return output;
    }
    RealNeurons values;
    realSynchronousUpdate(*weights.realWeights(), thresholdUnder(weights.training().rule, dynamics),
                          neuronValuesOf(state), values);
    setPlane(output, values);
    return output;
}

double networkEnergy(const WeightMatrix& weights, const Dynamics& dynamics, const Plane& state)
{
    if (!weights.realWeights())
        return -static_cast<double>(weightedPairs(weights, state)) / 2;
    return realEnergy(*weights.realWeights(), thresholdUnder(weights.training().rule, dynamics), neuronValuesOf(state));
}

}  // namespace hopfield
