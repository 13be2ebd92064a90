/*
 * Finds the capacity for a list of network sizes and prints it as a table or as one JSON object
 * per line. runCapacityScan fills the settings from the arguments and passes them to the
 * measurement; the table sets two theoretical lines beside each measured capacity.
 */
#include "cli/commands.h"

#include "cli/arguments.h"
#include "cli/made_with.h"
#include "model/experiments/capacity_scan.h"
#include "model/theory/capacity_lines.h"

#include <cmath>
#include <cstdio>

namespace hopfield::cli {
namespace {

void printText(std::ostream& out, const CapacityScanSettings& settings, const std::vector<CapacityScanRow>& rows)
{
    // lround keeps a share such as 0.29 at 29 %, where cutting off 28.999999999999996 would print
    // 28. The settings hold one seed, so it fills both seed places of MadeWith.
    out << "capacity against neurons: the last p before fewer than " << std::lround(settings.recallShare * 100)
        << " % of the patterns come back exactly from " << std::lround(settings.noiseShare * 100)
        << " % of their cells flipped, " << settings.trials << " trials of fresh patterns, "
        << madeWithText({settings.seed, settings.seed, settings.dynamics, settings.training})
        << "\nneurons  capacity  N/(2 ln N)  N/sqrt(2 ln N)\n";
    for (const CapacityScanRow& row : rows) {
        // The field widths match the headings and make a line of 46 characters with its newline.
        // By the headings' formulas, 100 neurons give 10.86 and 32.95.
        char line[80];
        std::snprintf(line, sizeof line, "%7d  %8d  %10.2f  %14.2f\n", row.neurons, row.capacity,
                      capacityLine(CapacityLine::EachPatternExact, row.neurons),
                      capacityLine(CapacityLine::Storkey, row.neurons));
        out << line;
    }
}

}  // namespace

void runCapacityScan(const Arguments& arguments, std::ostream& out)
{
    CapacityScanSettings settings;
    settings.neurons = arguments.neuronList;
    settings.training = arguments.training;
    settings.dynamics = arguments.dynamics;
    settings.trials = arguments.trials;
    settings.noiseShare = arguments.noiseShare;
    settings.recallShare = arguments.recallShare;
    settings.seed = arguments.noiseSeed;
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::vector<CapacityScanRow> rows = *measureCapacityScan(settings, {}, {}, arguments.threads);
    if (!arguments.json) {
        printText(out, settings, rows);
        return;
    }
    for (const CapacityScanRow& row : rows)
        out << "{\"neurons\": " << row.neurons << ", \"capacity\": " << row.capacity << "}\n";
}

}  // namespace hopfield::cli
