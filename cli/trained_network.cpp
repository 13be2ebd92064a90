/*
 * Stores the loaded sample planes in a fresh network before training it, as train() is given no
 * samples.
 */
#include "cli/trained_network.h"

#include "samples/sample_file.h"

namespace hopfield::cli {

Network trainedNetwork(const std::string& samplesFile)
{
    Network network;
    storeSamplePlanes(loadSampleFile(samplesFile).planes, network.planes());
    network.train();
    return network;
}

}  // namespace hopfield::cli
