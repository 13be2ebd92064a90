#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/grid_picture.h"
#include "files/standard_stream.h"
#include "images/image_drawing.h"
#include "model/memory/associative_memory.h"
#include "samples/builtin_sets.h"
#include "samples/drawn_samples.h"
#include "samples/random_samples.h"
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

namespace {

void writeSamples(const SampleTexts& texts, const std::string& fileName, std::ostream& out)
{
    if (fileName == kStandardStreamName)
        out << formatSampleFile(texts);
    else
        saveSampleFile(fileName, texts);
}

SamplePlanes setAskedFor(const Arguments& arguments)
{
    if (arguments.randomShare)
        return randomSamples(*arguments.randomShare, arguments.setSeed);
    if (arguments.builtinSet)
        return builtinSamples(*builtinSetNamed(*arguments.builtinSet));
    if (!arguments.imageFiles.empty()) {
        SamplePlanes samples;
        for (int sample = 0; sample < kSamplePlanes; ++sample) {
            const QImage image = readImageFile(QString::fromStdString(arguments.imageFiles[sample]));
            samples[sample] = drawingFromGreys(cellGreys(image), {arguments.threshold, arguments.invertImages});
        }
        return samples;
    }
    return clearedSamplePlanes();
}

}  // namespace

void runNormalize(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    writeSamples(memory.sampleTexts(), arguments.operand, out);
}

void runSamples(const Arguments& arguments, std::ostream& out)
{
    if (arguments.builtinSet == kListOfSets) {
        for (const BuiltinSet& set : builtinSets())
            out << set.name << "  " << set.description << '\n';
        return;
    }
    writeSamples(drawnSamples(setAskedFor(arguments)).texts, arguments.operand, out);
}

}  // namespace hopfield::cli
