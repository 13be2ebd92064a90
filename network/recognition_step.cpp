/*
 * Runs one step: fills the output plane from the state plane, through the sample overlaps where
 * possible and the full weights otherwise, then has that output judged.
 */
#include "network/recognition_step.h"

#include "network/output_judgement.h"
#include "network/sign_update.h"
#include "network/weighted_update.h"

namespace hopfield {
namespace {

void updateOutput(PlaneStore& planes, const WeightMatrix& weights)
{
    const Plane& state = planes.plane(kStatePlane);
    Plane& output = planes.plane(kOutputPlane);
    const auto& samples = weights.signSamples();
    // A refused signUpdate has left the output untouched, and the weighted update takes over from
    // the same state.
    if (!samples || !signUpdate(*samples, state, output))
        weightedUpdate(weights.values(), state, output);
}

}  // namespace

Branch recognitionStep(PlaneStore& planes, const WeightMatrix& weights)
{
    updateOutput(planes, weights);
    return judgeOutput(planes);
}

}  // namespace hopfield
