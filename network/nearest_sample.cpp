#include "network/nearest_sample.h"

namespace hopfield {
namespace {

// The cells in which `a` differs from `sign` times `b`. Counted cell by cell
// rather than as 64 - d for the inverse, since a sample file may hold values
// other than +1 and -1, which differ from both signs of a state; 64 bits keep
// the negation of the smallest 32-bit value defined.
int differingCells(const Plane& a, const Plane& b, std::int64_t sign)
{
    int count = 0;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            count += a[column][row] != sign * b[column][row];
    return count;
}

}  // namespace

int hammingDistance(const Plane& a, const Plane& b) { return differingCells(a, b, 1); }

std::array<int, kSamplePlanes> sampleDistances(const PlaneStore& planes, const Plane& state)
{
    std::array<int, kSamplePlanes> distances;
    for (int k = 0; k < kSamplePlanes; ++k)
        distances[k] = hammingDistance(planes.plane(k), state);
    return distances;
}

NearestSample nearestSample(const PlaneStore& planes, const Plane& state)
{
    NearestSample nearest{0, false, kNeurons + 1};
    for (int k = 0; k < kSamplePlanes; ++k) {
        for (const bool inverse : {false, true}) {
            const int distance = differingCells(state, planes.plane(k), inverse ? -1 : 1);
            if (distance < nearest.distance)
                nearest = {k, inverse, distance};
        }
    }
    return nearest;
}

}  // namespace hopfield
