/*
 * Builds planes of cell values for tests: uniform, random, patterned or negated. The random ones
 * draw once a cell, column by column, from the caller's generator, so one seed repeats the same
 * planes and a second call goes on from where the first stopped.
 */
#pragma once

#include "network/plane_store.h"

#include <cstdint>
#include <random>
#include <vector>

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

inline std::vector<Plane> randomSignPatterns(int count, std::mt19937& random)
{
    std::vector<Plane> patterns;
    // The count must not be negative: the cast would make it a huge size.
    patterns.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        patterns.push_back(randomSigns(random));
    return patterns;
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
