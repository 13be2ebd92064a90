/*
 * Compares the new output with the two accepted before it, and shifts it into that history only
 * when it equals neither.
 */
#include "network/output_judgement.h"

namespace hopfield {

Branch judgeOutput(PlaneStore& planes)
{
    if (planes.countEqualCells(kOutputPlane, kLastOutputPlane) == kNeurons)
        return Branch::ExactMatch;
    if (planes.countEqualCells(kOutputPlane, kEarlierOutputPlane) == kNeurons)
        return Branch::Cycle;
    planes.copy(kOutputPlane, kStatePlane);
    // The last output has to be saved before the next copy overwrites it.
    planes.copy(kLastOutputPlane, kEarlierOutputPlane);
    planes.copy(kStatePlane, kLastOutputPlane);
    return Branch::Advance;
}

}  // namespace hopfield
