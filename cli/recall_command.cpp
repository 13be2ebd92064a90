/*
 * Runs a whole recall: trains a memory on the samples, gives it a drawing, then presses and prints
 * a report after each press. The memory is configured before it trains, and the drawing is in
 * place before the first report. The memory is the state shared by all steps, and each report
 * reads it as the last press left it.
 */
#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/locale_language.h"
#include "cli/made_with.h"
#include "cli/pattern_file.h"
#include "cli/press_report.h"
#include "model/memory/associative_memory.h"
#include "model/memory/input_drawings.h"
#include "network/network_step.h"
#include "samples/sample_file_error.h"

namespace hopfield::cli {
namespace {

bool morePresses(const Arguments& arguments, int pressesDone, const AssociativeMemory& memory)
{
    // A given count holds even when the memory finishes earlier, and 0 means no press at all.
    // Without a count at least one press is made.
    if (arguments.presses)
        return pressesDone < *arguments.presses;
    // The press that brings the counter to ten always finishes the run, so
    // this ends by the tenth press.
    return pressesDone == 0 || !memory.finished();
}

}  // namespace

void runRecall(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    configureMemory(memory, arguments);
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamplesAndTrain(arguments.samplesFile); });
    if (arguments.reset)
        memory.reset();
    // Samples are numbered from 1 in the arguments and from 0 in the memory, so sample 1 is index
    // 0. Noise is added on this path only; a pattern file is used as it stands.
    if (arguments.fromSample) {
        // As "Взять образец" and "Добавить шум" draw it in the window.
        drawSampleAsInput(memory, *arguments.fromSample - 1);
        addInputNoise(memory, arguments.noise, arguments.noiseSeed);
    } else {
        memory.drawInput(loadingFrom(arguments.operand, [&] { return loadPattern(arguments.operand); }));
    }

    const LinesLanguage lines = arguments.lines.value_or(localeLanguage());
    bool printed = false;
    const auto print = [&](int press, std::optional<Branch> branch, const std::optional<NetworkFields>& fields) {
        const PressReport report{press,
                                 branch,
                                 memory,
                                 nearestSample(memory.planes(), memory.state()),
                                 fields,
                                 lines,
                                 madeWithOf(arguments)};
        if (arguments.json) {
            printPressJson(out, report);
        } else {
            // A blank line parts two text reports, with none before the first; JSON objects follow
            // each other line by line.
            if (printed)
                out << '\n';
            printPressText(out, report);
        }
        printed = true;
        // Once the output is lost, the presses still to come are work for no one.
        if (!out)
            throw streamWriteError();
    };
    if (arguments.showStart)
        print(0, std::nullopt, std::nullopt);
    for (int press = 1; morePresses(arguments, press - 1, memory); ++press) {
        std::optional<NetworkFields> fields;
        // Taken before the press, which moves the state on; afterwards they would belong to the
        // next press.
        if (arguments.fields)
            fields = networkFields(memory.weights(), memory.state());
        const Branch branch = memory.press().branch;
        print(press, branch, fields);
    }
}

}  // namespace hopfield::cli
