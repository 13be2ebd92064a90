/*
 * Measures how closely the network keeps to one sample at each of the given temperatures, and
 * prints a line for each: a JSON object, or a table row under a heading. The memory is configured
 * and loaded but not trained here; measureTemperatureCurve takes it with the settings from the
 * arguments.
 */
#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/json_text.h"
#include "cli/made_with.h"
#include "model/experiments/temperature_curve.h"
#include "network/learning_rule.h"

#include <iomanip>

namespace hopfield::cli {

void runTemperature(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    configureMemory(memory, arguments);
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    // The parser refuses the command without --from-sample.
    const int sample = arguments.fromSample.value_or(1);
    // The user counts samples from 1 and the settings from 0: --from-sample 3 becomes index 2.
    const TemperatureSettings settings{sample - 1, arguments.temperatures, arguments.sweeps, arguments.runs,
                                       arguments.noiseSeed};
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::vector<TemperaturePoint> curve = *measureTemperatureCurve(memory, settings, {}, {}, arguments.threads);
    if (arguments.json) {
        for (const TemperaturePoint& point : curve)
            out << "{\"temperature\": " << jsonNumber(point.temperature)
                << ", \"overlap\": " << jsonNumber(point.overlap.mean) << ", \"low\": " << jsonNumber(point.overlap.low)
                << ", \"high\": " << jsonNumber(point.overlap.high) << "}\n";
        return;
    }
    out << "mean overlap with sample " << sample << " and its 95 % Student interval over " << arguments.runs
        << " runs of " << arguments.sweeps << " stochastic sweeps, seed " << arguments.noiseSeed << ", rule "
        << nameOf(arguments.training.rule) << ", self-connections " << nameOf(arguments.training.selfConnections)
        << "\ntemperature  overlap  overlap 95 % interval\n";
    // The fixed three decimals stay set on out, so an overlap of 0.5 prints as 0.500; setw lasts
    // for one output, so each column sets its own. Widths 11 and 9 end the numbers under their
    // heading words.
    out << std::fixed << std::setprecision(3);
    for (const TemperaturePoint& point : curve)
        out << std::setw(11) << jsonNumber(point.temperature) << std::setw(9) << point.overlap.mean << std::setw(10)
            << point.overlap.low << " to " << std::setw(6) << point.overlap.high << '\n';
}

}  // namespace hopfield::cli
