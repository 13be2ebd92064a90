/*
 * Makes sample sets from drawings, keeping planes and cell texts in step: drawnSamples starts from
 * cleared texts and passes each plane through drawSample, which writes both.
 */
#include "samples/drawn_samples.h"

#include "samples/plane_edits.h"

namespace hopfield {

SamplePlanes clearedSamplePlanes()
{
    SamplePlanes planes;
    planes.fill(planeOf(kClear));
    return planes;
}

LoadedSamples drawnSamples(const SamplePlanes& planes)
{
    LoadedSamples samples{clearedSampleTexts(), planes};
    for (int sample = 0; sample < kSamplePlanes; ++sample)
        drawSample(samples, sample, planes[sample]);
    return samples;
}

void drawSample(LoadedSamples& samples, int sample, const Plane& plane)
{
    samples.planes[sample] = asDrawing(plane);
    // Any value but kSet gets the text of a clear cell.
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            samples.texts[sample][column][row] = cellTextOf(plane[column][row] == kSet);
}

}  // namespace hopfield
