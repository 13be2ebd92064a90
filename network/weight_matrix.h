#pragma once

#include "network/plane_store.h"
#include "network/sign_samples.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hopfield {

// w(i, j) for every pair of neurons, stored at i * 64 + j.
class WeightMatrix {
public:
    static constexpr int kSize = kNeurons * kNeurons;

    std::int32_t at(int i, int j) const { return weights_[i * kNeurons + j]; }
    const WeightValues& values() const { return weights_; }

    // The text of w(i, j) as the weights grid shows it: empty until the first training.
    std::string text(int i, int j) const;
    bool trained() const { return trained_; }

    // The Hebbian outer-product rule over the sample planes, with a zero
    // diagonal; from bit counts where every sample cell is +1 or -1.
    void train(const PlaneStore& planes);
    // The samples of the latest training, where they held only +1 and -1: the
    // weights are then exactly their Hebbian weights, and a step may use them instead.
    const std::optional<SignSamples>& signSamples() const { return signSamples_; }

private:
    // On cache lines of their own, so that no vector load or store straddles two.
    alignas(64) WeightValues weights_{};
    std::optional<SignSamples> signSamples_;
    bool trained_ = false;
};

}  // namespace hopfield
