/*
 * Keeps the weights and the sign form of the samples in step with each other at every training.
 */
#include "network/weight_matrix.h"

#include "network/hebbian_weights.h"
#include "network/sign_training.h"

namespace hopfield {

std::string WeightMatrix::text(int i, int j) const { return trained_ ? std::to_string(at(i, j)) : std::string(); }

void WeightMatrix::train(const PlaneStore& planes)
{
    // Replaced on each training, so samples with other values empty it and no step can use signs
    // that the weights no longer match.
    signSamples_ = signSamplesOf(planes.samplePlanes());
    if (signSamples_)
        signWeights(signSamples_->neuronBits, kSamplePlanes, weights_);
    else
        hebbianWeights(planes.samplePlanes(), weights_);
    trained_ = true;
}

}  // namespace hopfield
