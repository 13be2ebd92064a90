/*
 * Tabulates overlap and Hamming distance for every ordered pair of samples, so both tables are
 * symmetric and the distances on the diagonal are 0.
 */
#include "network/sample_overlaps.h"

#include "network/nearest_sample.h"

namespace hopfield {

SampleOverlaps sampleOverlaps(const PlaneStore& planes)
{
    SampleOverlaps table;
    for (int a = 0; a < kSamplePlanes; ++a) {
        for (int b = 0; b < kSamplePlanes; ++b) {
            // Unsigned arithmetic gives the wrap-around without undefined behaviour.
            std::uint64_t overlap = 0;
            // One factor is widened before multiplying, so each product is exact and only the sum
            // can wrap.
            for (int n = 0; n < kNeurons; ++n)
                overlap += static_cast<std::uint64_t>(std::int64_t{planes.neuron(a, n)} * planes.neuron(b, n));
            table.overlap[a][b] = static_cast<std::int64_t>(overlap);
            table.distance[a][b] = hammingDistance(planes.plane(a), planes.plane(b));
        }
    }
    return table;
}

}  // namespace hopfield
