#pragma once

#include "network/plane_store.h"

#include <array>

namespace hopfield {

// The number of cells in which two planes differ.
int hammingDistance(const Plane& a, const Plane& b);

// Every sample plane's Hamming distance to `state`, sample 0 first.
std::array<int, kSamplePlanes> sampleDistances(const PlaneStore& planes, const Plane& state);

// The sample a state lies closest to. The inverse of a sample (every cell
// negated) is as stable as the sample itself under the Hebbian rule, so it is
// a match of its own rather than a distance of 64 - d.
struct NearestSample {
    int sample = 0;  // 0 to 7
    bool inverse = false;
    int distance = 0;

    bool matches() const { return distance == 0; }
    bool operator==(const NearestSample&) const = default;
};

// Ties go to the lowest-numbered sample, and to a sample before its inverse.
NearestSample nearestSample(const PlaneStore& planes, const Plane& state);

}  // namespace hopfield
