#pragma once

#include "samples/sample_file.h"

namespace hopfield {

// Eight drawings with every cell clear: a new set.
SamplePlanes clearedSamplePlanes();

// Eight drawings as a load would give them: each cell's text is the one a
// cell edit writes, so the file saved from them holds only 1 and -1.
LoadedSamples drawnSamples(const SamplePlanes& planes);

// Sample k (0 to 7) of `samples` replaced by a drawing, with its texts as
// drawnSamples writes them; the other samples keep their texts.
void drawSample(LoadedSamples& samples, int sample, const Plane& plane);

}  // namespace hopfield
