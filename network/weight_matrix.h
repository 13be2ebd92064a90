#pragma once

#include "network/learning_rule.h"
#include "network/plane_store.h"
#include "network/real_weights.h"
#include "network/sign_samples.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hopfield {

// w(i, j) for every pair of neurons, stored at i * 64 + j: the 32-bit
// integers of the Hebbian rule, or the real values of the other rules.
class WeightMatrix {
public:
    static constexpr int kSize = kNeurons * kNeurons;

    // The Hebbian weights; all 0 after a training by another rule.
    std::int32_t at(int i, int j) const { return weights_[i * kNeurons + j]; }
    const WeightValues& values() const { return weights_; }
    // The weights of a rule other than Hebb's, empty under Hebb's.
    const std::optional<RealWeights>& realWeights() const { return realWeights_; }
    // w(i, j) whichever rule trained it.
    double value(int i, int j) const { return realWeights_ ? realWeights_->at(i, j) : at(i, j); }
    // All of them as real numbers, the Hebbian integers exactly.
    RealWeights asRealWeights() const;

    // The text of w(i, j) as the weights grid shows it: empty until the first
    // training, the integer in plain decimal under Hebb, and three significant
    // digits for the real rules.
    std::string text(int i, int j) const;
    bool trained() const { return trained_; }
    const Training& training() const { return training_; }

    // The Hebbian outer-product rule over the sample planes by default, with
    // a zero diagonal; from bit counts where every sample cell is +1 or -1.
    void train(const PlaneStore& planes, const Training& training = {});
    // Any number of patterns, for the experiments.
    void train(std::span<const Plane> patterns, const Training& training);
    // The samples of the latest training, where they held only +1 and -1 and
    // Hebb's rule with a zero diagonal trained them: the weights are then
    // exactly their Hebbian weights, and a step may use them instead.
    const std::optional<SignSamples>& signSamples() const { return signSamples_; }

private:
    // On cache lines of their own, so that no vector load or store straddles two.
    alignas(64) WeightValues weights_{};
    std::optional<RealWeights> realWeights_;
    std::optional<SignSamples> signSamples_;
    Training training_;
    bool trained_ = false;
};

}  // namespace hopfield
