#pragma once

#include "network/plane_store.h"

#include <cstdint>
#include <random>

namespace hopfield::testing_support {

inline Plane filledWith(std::int32_t value)
{
    Plane plane;
    for (auto& column : plane)
        column.fill(value);
    return plane;
}

// Each cell +1 or -1 by a coin's toss.
inline Plane randomSigns(std::mt19937& random)
{
    Plane plane;
    for (auto& column : plane)
        for (auto& cell : column)
            cell = random() % 2 ? kSet : kClear;
    return plane;
}

// Column 0 set, the rest clear.
inline Plane leftBar()
{
    Plane plane = filledWith(kClear);
    plane[0].fill(kSet);
    return plane;
}

// Every cell with its sign turned.
inline Plane inverted(Plane plane)
{
    for (auto& column : plane)
        for (auto& cell : column)
            cell = -cell;
    return plane;
}

}  // namespace hopfield::testing_support
