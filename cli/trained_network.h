#pragma once

#include "network/recognition_run.h"

#include <string>

namespace hopfield::cli {

// The network as the main window leaves it when first shown: the samples
// loaded from the file, then trained. Throws SampleFileError.
Network trainedNetwork(const std::string& samplesFile);

}  // namespace hopfield::cli
