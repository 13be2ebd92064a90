#pragma once

#include "network/weight_matrix.h"

#include <array>
#include <cstdint>

namespace hopfield {

// The 64 × 64 weights as WeightMatrix::values() holds them, w(i, j) at
// i * 64 + j, for networks trained on other patterns than the samples.
using WeightValues = std::array<std::int32_t, WeightMatrix::kSize>;

}  // namespace hopfield
