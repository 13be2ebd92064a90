#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/grid_picture.h"
#include "files/standard_stream.h"
#include "model/memory/associative_memory.h"
#include "samples/sample_file.h"

namespace hopfield::cli {

void runCheck(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    printSamplePictures(out, memory);
}

void runWeights(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamplesAndTrain(arguments.samplesFile); });
    for (int j = 0; j < kNeurons; ++j) {
        for (int i = 0; i < kNeurons; ++i)
            out << (i > 0 ? "," : "") << memory.weights().text(i, j);
        out << '\n';
    }
}

void runNormalize(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    if (arguments.operand == kStandardStreamName)
        out << formatSampleFile(memory.sampleTexts());
    else
        memory.saveSamples(arguments.operand);
}

}  // namespace hopfield::cli
