#pragma once

#include "network/plane_store.h"

#include <cstdint>

namespace hopfield::testing_support {

inline Plane filledWith(std::int32_t value)
{
    Plane plane;
    for (auto& column : plane)
        column.fill(value);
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
