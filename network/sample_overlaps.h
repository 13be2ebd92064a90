#pragma once

#include "network/plane_store.h"

#include <array>
#include <cstdint>

namespace hopfield {

// How alike the samples are, pair by pair: [a][b] for samples a and b. The
// overlap is the sum over the neurons of x_a(n) * x_b(n), 64 - 2d for samples
// of +1 and -1 at Hamming distance d. A sample file may hold any 32-bit
// values, so it is counted in 64 bits, wrapping around only for values
// beyond 2^30 in size.
struct SampleOverlaps {
    std::array<std::array<std::int64_t, kSamplePlanes>, kSamplePlanes> overlap{};
    std::array<std::array<int, kSamplePlanes>, kSamplePlanes> distance{};
};

SampleOverlaps sampleOverlaps(const PlaneStore& planes);

}  // namespace hopfield
