/*
 * Makes a memory trained on random samples, which are settled by the state of the caller's
 * generator; building them moves that generator on.
 */
#pragma once

#include "model/memory/associative_memory.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <random>

namespace hopfield::testing_support {

// Eight samples of random signs, trained as `training` says.
inline AssociativeMemory trainedOnRandomSamples(std::mt19937& random, const Training& training)
{
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = randomSigns(random);
    AssociativeMemory memory;
    memory.replaceSamples(samplesOfValues(samples));
    memory.setTraining(training);
    // Training comes last, after the samples and the rule are in place.
    memory.train();
    return memory;
}

}  // namespace hopfield::testing_support
