#pragma once

#include "samples/sample_file.h"

#include <string>

namespace hopfield::testing_support {

// Samples holding the given values, each cell with its value's decimal text,
// as a load of a file with those texts gives them.
inline LoadedSamples samplesOfValues(const SamplePlanes& values)
{
    LoadedSamples samples;
    samples.planes = values;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int column = 0; column < kSide; ++column)
            for (int row = 0; row < kSide; ++row)
                samples.texts[k][column][row] = std::to_string(values[k][column][row]);
    return samples;
}

}  // namespace hopfield::testing_support
