#pragma once

#include "network/plane_store.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace hopfield {

// +1 with probability 1 / (1 + exp(-2 h / T)) for the field h on the
// textbook scale, from one draw of the generator as a number in (0, 1): the
// standard distributions differ between libraries, and a seed must give the
// same states everywhere. A field of 0 sets the neuron at even odds; far
// from 0, or as T falls to 0, the odds go to the sign of the field.
inline std::int32_t stochasticValue(double field, double temperature, std::mt19937& noise)
{
    const double odds = 1.0 / (1.0 + std::exp(-2.0 * field / temperature));
    const double uniform = (static_cast<double>(noise()) + 0.5) / 4294967296.0;
    return uniform < odds ? kSet : kClear;
}

}  // namespace hopfield
