#pragma once

#include <array>
#include <cstddef>

namespace hopfield {

// The sum of a[i] * b[i], in eight partial sums that a vector register holds
// side by side: a single running sum would make every addition wait for the
// one before, and the compiler may not reorder additions of doubles itself.
// The same order of additions on every processor, so the same value.
// Always inlined, so that it takes the vector registers of the clone that calls it.
[[gnu::always_inline]] inline double dotProduct(const double* a, const double* b, std::size_t n)
{
    constexpr std::size_t kLanes = 8;
    std::array<double, kLanes> partial{};
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            partial[lane] += a[i + lane] * b[i + lane];
    for (std::size_t lane = 0; i < n; ++i, ++lane)
        partial[lane] += a[i] * b[i];
    return ((partial[0] + partial[4]) + (partial[1] + partial[5]))
        + ((partial[2] + partial[6]) + (partial[3] + partial[7]));
}

}  // namespace hopfield
