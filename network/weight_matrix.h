#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <string>

namespace hopfield {

// w(i, j) for every pair of neurons, stored at i * 64 + j.
class WeightMatrix {
public:
    static constexpr int kSize = kNeurons * kNeurons;

    std::int32_t at(int i, int j) const { return weights_[i * kNeurons + j]; }
    const std::array<std::int32_t, kSize>& values() const { return weights_; }

    // The text of w(i, j) as the weights grid shows it: empty until the first training.
    std::string text(int i, int j) const;
    bool trained() const { return trained_; }

    // The Hebbian outer-product rule over the sample planes, with a zero diagonal.
    void train(const PlaneStore& planes);

private:
    std::array<std::int32_t, kSize> weights_{};
    bool trained_ = false;
};

}  // namespace hopfield
