#include "network/recognition_step.h"

#include "network/sign_mask.h"
#include "network/sign_update.h"
#include "network/weighted_update.h"

namespace hopfield {
namespace {

Plane updatedState(const PlaneStore& planes, const WeightMatrix& weights)
{
    const Plane& state = planes.plane(kStatePlane);
    const auto& samples = weights.signSamples();
    if (samples) {
        if (const auto mask = signMask(state))
            return signUpdate(*samples, *mask, state);
    }
    return weightedUpdate(weights.values(), state);
}

}  // namespace

Branch recognitionStep(PlaneStore& planes, const WeightMatrix& weights)
{
    planes.setPlane(kOutputPlane, updatedState(planes, weights));
    if (planes.countEqualCells(kOutputPlane, kLastOutputPlane) == kNeurons)
        return Branch::ExactMatch;
    if (planes.countEqualCells(kOutputPlane, kEarlierOutputPlane) == kNeurons)
        return Branch::Cycle;
    planes.copy(kOutputPlane, kStatePlane);
    planes.copy(kLastOutputPlane, kEarlierOutputPlane);
    planes.copy(kStatePlane, kLastOutputPlane);
    return Branch::Advance;
}

}  // namespace hopfield
