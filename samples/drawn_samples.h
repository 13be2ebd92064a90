#pragma once

#include "samples/sample_file.h"

namespace hopfield {

// Eight drawings with every cell clear: a new set.
SamplePlanes clearedSamplePlanes();

// Eight drawings as a load would give them: each cell's text is the one a
// cell edit writes, so the file saved from them holds only 1 and -1.
LoadedSamples drawnSamples(const SamplePlanes& planes);

}  // namespace hopfield
