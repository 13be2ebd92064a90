#pragma once

#include <array>
#include <cstddef>

// The real rules' loops run over any number of neurons, which needs a tail
// after the vector loop or a check that two rows do not overlap; the
// cheapest cost model, GCC's default at -O2, refuses both and leaves them
// scalar, four to six times slower. This header is for the files of those
// loops alone, as the setting holds for the rest of the file that includes it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("vect-cost-model=dynamic")
#endif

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
