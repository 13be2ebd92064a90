#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>
#include <random>

namespace hopfield {

// A uniform integer in [0, bound), by rejection: the standard distributions
// differ between libraries, and a seed must give the same cells everywhere.
std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound);

// What rejection needs of a bound, worked out once for the bounds of a
// shuffle of the neurons: the draws below 2^32 mod bound are rejected, and
// a draw's remainder comes from three multiplications (Lemire's), not two
// divisions, which took most of a memory test's drawing.
struct Bound {
    std::uint32_t bound = 1;
    std::uint32_t limit = 0;
    std::uint64_t inverse = 0;  // floor((2^64 - 1) / bound) + 1, modulo 2^64

    constexpr Bound() = default;
    constexpr explicit Bound(std::uint32_t b)
        : bound(b)
        , limit(-b % b)
        , inverse(~std::uint64_t{0} / b + 1)
    {
    }

    // draw mod bound: the high 64 bits of (inverse * draw mod 2^64) * bound.
    constexpr std::uint32_t remainder(std::uint32_t draw) const
    {
        const std::uint64_t fraction = inverse * draw;
        const std::uint64_t low = (fraction & 0xFFFFFFFFU) * bound;
        return static_cast<std::uint32_t>(((fraction >> 32) * bound + (low >> 32)) >> 32);
    }
};

inline constexpr auto kNeuronBounds = [] {
    std::array<Bound, kNeurons + 1> bounds;
    for (std::uint32_t b = 1; b <= kNeurons; ++b)
        bounds[b] = Bound(b);
    return bounds;
}();

template<class Generator>
std::uint32_t drawBelow(Generator& generator, const Bound& bound)
{
    for (;;) {
        const std::uint32_t draw = generator();
        if (draw >= bound.limit)
            return bound.remainder(draw);
    }
}

}  // namespace hopfield
