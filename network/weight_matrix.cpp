/*
 * Trains the weights and reads them back as text or real numbers. Hebb's rule fills weights_ and
 * empties realWeights_; the other rules zero weights_ and fill realWeights_, so whether
 * realWeights_ is set tells the readers which store to use.
 */
#include "network/weight_matrix.h"

#include "network/hebbian_weights.h"
#include "network/sign_training.h"

#include <cstdio>

namespace hopfield {

std::string WeightMatrix::text(int i, int j) const
{
    if (!trained_)
        return {};
    if (!realWeights_)
        return std::to_string(at(i, j));
    const double w = realWeights_->at(i, j);
    // Without "-0" for a weight that rounding left a hair below zero.
    if (w == 0)
        return "0";
    std::array<char, 32> digits{};
    // Three significant digits: 0.015625 gives 0.0156, and 1234 gives 1.23e+03.
    std::snprintf(digits.data(), digits.size(), "%.3g", w);
    return digits.data();
}

RealWeights WeightMatrix::asRealWeights() const
{
    if (realWeights_)
        return *realWeights_;
    return {kNeurons, std::vector<double>(weights_.begin(), weights_.end())};
}

void WeightMatrix::train(const PlaneStore& planes, const Training& training)
{
    const bool signPath = training == Training{};
    // A cell other than +1 and -1 leaves this empty, and the general training below takes over.
    signSamples_ = signPath ? signSamplesOf(planes.samplePlanes()) : std::nullopt;
    if (signSamples_) {
        signWeights(signSamples_->neuronBits, kSamplePlanes, weights_);
        realWeights_.reset();
        training_ = training;
        trained_ = true;
        return;
    }
    train(planes.samplePlanes(), training);
}

void WeightMatrix::train(std::span<const Plane> patterns, const Training& training)
{
    // Samples kept from an earlier training would no longer match the new weights, which a step
    // may replace with them.
    signSamples_.reset();
    if (training.rule == LearningRule::Hebb) {
        hebbianWeights(patterns, weights_);
        if (training.selfConnections == SelfConnections::Keep)
            keepHebbianDiagonal(patterns, weights_);
        realWeights_.reset();
    } else {
        weights_.fill(0);
        realWeights_ = trainRealWeights(patternRowsOf(patterns), training);
    }
    training_ = training;
    trained_ = true;
}

}  // namespace hopfield
