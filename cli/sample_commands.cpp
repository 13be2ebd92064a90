#include "cli/commands.h"

#include "cli/grid_picture.h"
#include "cli/trained_network.h"
#include "samples/sample_file.h"

namespace hopfield::cli {

void runCheck(const Arguments& arguments, std::ostream& out)
{
    printSamplePictures(out, loadSampleFile(arguments.samplesFile).planes);
}

void runWeights(const Arguments& arguments, std::ostream& out)
{
    const Network network = trainedNetwork(arguments.samplesFile);
    for (int j = 0; j < kNeurons; ++j) {
        for (int i = 0; i < kNeurons; ++i)
            out << (i > 0 ? "," : "") << network.weights().text(i, j);
        out << '\n';
    }
}

void runNormalize(const Arguments& arguments)
{
    saveSampleFile(arguments.operand, loadSampleFile(arguments.samplesFile).texts);
}

}  // namespace hopfield::cli
