#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>

namespace hopfield {

// h(j) for every neuron j, in neuron order.
using LocalFields = std::array<std::int32_t, kNeurons>;

// h(j) = sum over i of w(i, j) * x(i): the sum whose sign a step gives
// neuron j, the term i = j included, wrapping in 32 bits as the step does.
LocalFields localFields(const WeightValues& weights, const Plane& state);

// The value a neuron takes from its field: a field of exactly 0 sets it.
constexpr std::int32_t outputOfField(std::int32_t field) { return field < 0 ? kClear : kSet; }

}  // namespace hopfield
