#include "model/experiments/recall_census.h"

#include <cstdint>

namespace hopfield {
namespace {

// Whether `state` equals `sign` times `plane` in every cell; 64 bits keep the
// negation of the smallest 32-bit value, which a sample file may hold, defined.
bool equalsSigned(const Plane& state, const Plane& plane, std::int64_t sign)
{
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            if (state[column][row] != sign * plane[column][row])
                return false;
    return true;
}

bool equalsAnotherSample(const PlaneStore& planes, int sample, const Plane& state, std::int64_t sign)
{
    for (int k = 0; k < kSamplePlanes; ++k)
        if (k != sample && equalsSigned(state, planes.plane(k), sign))
            return true;
    return false;
}

}  // namespace

RecallEnd recallEnd(const PlaneStore& planes, int sample, const Plane& finalState, RunOutcome outcome)
{
    if (finalState == planes.plane(sample))
        return RecallEnd::Sample;
    if (outcome == RunOutcome::Cycle)
        return RecallEnd::Cycle;
    if (outcome == RunOutcome::NotRecognised)
        return RecallEnd::NotRecognised;
    if (equalsAnotherSample(planes, sample, finalState, 1))
        return RecallEnd::OtherSample;
    if (equalsSigned(finalState, planes.plane(sample), -1))
        return RecallEnd::Inverse;
    if (equalsAnotherSample(planes, sample, finalState, -1))
        return RecallEnd::OtherInverse;
    return RecallEnd::Spurious;
}

}  // namespace hopfield
