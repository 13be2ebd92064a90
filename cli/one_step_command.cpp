/*
 * Measures the one-step error for the pattern counts in the arguments and prints each measured row
 * beside its theoretical value, as a table or as one JSON object a line. The theory is computed
 * while printing, from the same settings the measurement used.
 */
#include "cli/commands.h"

#include "cli/arguments.h"
#include "cli/json_text.h"
#include "model/experiments/one_step_error.h"
#include "model/theory/one_step_theory.h"

#include <cstdio>
#include <string>

namespace hopfield::cli {
namespace {

// A share with four decimals, as the courses' tables give it.
std::string shareText(double share)
{
    // Holds 15 characters and the terminating zero; a share from 0 to 1 takes six, as 0.03614
    // gives "0.0361".
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", share);
    return text;
}

void printText(std::ostream& out, const OneStepSettings& settings, const std::vector<OneStepRow>& rows)
{
    out << "share of neurons one synchronous step from a stored pattern flips, " << settings.neurons << " neurons, "
        << settings.trials << " trials of fresh patterns, seed " << settings.seed << ", Hebbian rule, self-connections "
        << nameOf(settings.selfConnections) << "\npatterns   error  error 95 % interval   exact  normal\n";
    for (const OneStepRow& row : rows) {
        // With shares from 0 to 1 and a pattern count of up to eight digits a line takes 53
        // characters. The temporary strings behind c_str() live until the snprintf call is done.
        char line[96];
        std::snprintf(line, sizeof line, "%8d  %s    %s to %s  %s  %s\n", row.patterns, shareText(row.share()).c_str(),
                      shareText(row.error.low).c_str(), shareText(row.error.high).c_str(),
                      shareText(exactOneStepError(settings.neurons, row.patterns, settings.selfConnections)).c_str(),
                      shareText(gaussianOneStepError(settings.neurons, row.patterns)).c_str());
        out << line;
    }
}

}  // namespace

void runOneStepError(const Arguments& arguments, std::ostream& out)
{
    OneStepSettings settings;
    settings.neurons = arguments.neurons.value_or(settings.neurons);
    settings.patterns = arguments.patternList;
    settings.trials = arguments.trials;
    // Of the training only the self-connections are passed on; the rule is not, and the table's
    // heading names Hebb's rule as fixed text.
    settings.selfConnections = arguments.training.selfConnections;
    settings.seed = arguments.noiseSeed;
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::vector<OneStepRow> rows = *measureOneStepError(settings, {}, {}, arguments.threads);
    if (!arguments.json) {
        printText(out, settings, rows);
        return;
    }
    // The theory here is the table's exact column; the interval and the normal column appear in
    // the table only.
    for (const OneStepRow& row : rows)
        out << "{\"patterns\": " << row.patterns << ", \"error\": " << jsonNumber(row.share()) << ", \"theory\": "
            << jsonNumber(exactOneStepError(settings.neurons, row.patterns, settings.selfConnections)) << "}\n";
}

}  // namespace hopfield::cli
