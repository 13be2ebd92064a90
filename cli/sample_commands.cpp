/*
 * Three commands that each load the samples file into a fresh AssociativeMemory and write one view
 * of it: the sample pictures, the weight matrix as JSON or comma-separated text, or the samples in
 * the program's own file format. Each load runs inside loadingFrom, which gets the file name too.
 * Only runWeights trains; the others need just the samples.
 */
#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/grid_picture.h"
#include "cli/json_text.h"
#include "cli/made_with.h"
#include "files/standard_stream.h"
#include "model/memory/associative_memory.h"
#include "samples/sample_file.h"

namespace hopfield::cli {
namespace {

// Row i holds w(i, 0) to w(i, 63): the Hebbian integers as integers, the
// real weights in full, as the shortest decimals that read back exactly.
void printWeightsJson(std::ostream& out, const WeightMatrix& weights)
{
    const Training& training = weights.training();
    out << "{\"rule\": \"" << nameOf(training.rule) << "\", \"self_connections\": \""
        << nameOf(training.selfConnections) << "\", \"weights\": [";
    // Separators go before an item, so that no comma trails the last one.
    for (int i = 0; i < kNeurons; ++i) {
        out << (i > 0 ? ", [" : "[");
        for (int j = 0; j < kNeurons; ++j) {
            out << (j > 0 ? ", " : "");
            if (weights.realWeights())
                out << jsonNumber(weights.value(i, j));
            else
                out << weights.at(i, j);
        }
        out << ']';
    }
    out << "]}\n";
}

}  // namespace

void runCheck(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    printSamplePictures(out, memory);
}

void runWeights(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    // Comes before the call that trains, so that the settings are in place when the weights are
    // made.
    configureMemory(memory, arguments);
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamplesAndTrain(arguments.samplesFile); });
    if (arguments.json) {
        printWeightsJson(out, memory.weights());
        return;
    }
    // A text line holds w(0, j) to w(63, j), while a JSON row keeps i fixed.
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
    // The standard stream's name sends the text to out.
    if (arguments.operand == kStandardStreamName)
        out << formatSampleFile(memory.sampleTexts());
    else
        memory.saveSamples(arguments.operand);
}

}  // namespace hopfield::cli
