/*
 * Measures, for a row of pattern counts, how many random patterns are fixed points and how many
 * are recalled exactly. runCapacity copies the arguments into CapacitySettings, and
 * measureCapacity turns these into rows, printed as an aligned table or as one JSON object per
 * line. The output takes its conditions from the same settings the measurement got, so the two
 * agree.
 */
#include "cli/commands.h"

#include "cli/arguments.h"
#include "cli/json_text.h"
#include "cli/made_with.h"
#include "model/experiments/capacity.h"
#include "model/experiments/wilson_interval.h"
#include "model/text/percent_text.h"
#include "model/theory/one_step_theory.h"

#include <iomanip>
#include <string>

namespace hopfield::cli {
namespace {

// Nothing at even odds, as the header always read.
std::string biasText(double bias)
{
    // The exact comparison of doubles holds for the default, because Arguments::bias starts from
    // the very same constant.
    return bias == kUnbiasedPatterns ? "" : "share of +1 cells " + jsonNumber(bias) + ", ";
}

// The orders' seed comes from ordersSeed(), not from the orderSeed field, and the braces fill
// MadeWith by position, so the order of the four values matters.
MadeWith madeWithOf(const CapacitySettings& settings)
{
    return {settings.seed, settings.ordersSeed(), settings.dynamics(), settings.training};
}

void printText(std::ostream& out, const CapacitySettings& settings, const std::vector<CapacityRow>& rows)
{
    out << "fixed points and exact recalls in per cent, ";
    if (settings.neurons != kNeurons)
        out << settings.neurons << " neurons, ";
    out << settings.trials << " trials of fresh patterns, " << settings.flips << " flipped cells, "
        << biasText(settings.bias) << madeWithText(madeWithOf(settings))
        << "\npatterns  stable  recalled  recalled 95 % interval\n";
    for (const CapacityRow& row : rows) {
        // The interval is built from the same two counts as the recalled share, with row.stored as
        // the whole rather than the number of trials.
        const ShareInterval interval = wilsonInterval(row.recalled, row.stored);
        out << std::setw(8) << row.patterns << std::setw(8) << percentText(row.stable, row.stored) << std::setw(10)
            << percentText(row.recalled, row.stored) << std::setw(7) << percentText(interval.low) << " to "
            << std::setw(5) << percentText(interval.high) << '\n';
    }
}

// The share of fixed points that one step's theory predicts, for the
// Hebbian rule on patterns at even odds, the only ones it speaks of.
std::string theoryStableJson(const CapacitySettings& settings, int patterns)
{
    // This null is the JSON literal: the caller writes the returned text without quotes, so the
    // key stays present even where there is no prediction.
    if (settings.training.rule != LearningRule::Hebb || settings.bias != kUnbiasedPatterns)
        return "null";
    return jsonNumber(predictedStableShare(settings.neurons, patterns, settings.training.selfConnections));
}

}  // namespace

void runCapacity(const Arguments& arguments, std::ostream& out)
{
    CapacitySettings settings;
    // Without a number of neurons in the arguments, the settings keep their own default.
    settings.neurons = arguments.neurons.value_or(settings.neurons);
    settings.maxPatterns = arguments.patterns;
    settings.trials = arguments.trials;
    settings.flips = arguments.noise;
    settings.seed = arguments.noiseSeed;
    settings.orderSeed = arguments.orderSeed;
    settings.update = arguments.dynamics.mode;
    settings.temperature = arguments.dynamics.temperature;
    settings.threshold = arguments.dynamics.threshold;
    settings.training = arguments.training;
    settings.bias = arguments.bias;
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::vector<CapacityRow> rows = *measureCapacity(settings, {}, {}, arguments.threads);
    if (!arguments.json) {
        printText(out, settings, rows);
        return;
    }
    // The lines form no enclosing array, so each can be parsed alone and repeats the trials, noise
    // and seed. The bias key appears only when the bias differs from even odds.
    for (const CapacityRow& row : rows)
        out << "{\"patterns\": " << row.patterns << ", \"stable\": " << jsonNumber(row.stableShare())
            << ", \"theory_stable\": " << theoryStableJson(settings, row.patterns)
            << ", \"recalled\": " << jsonNumber(row.recalledShare()) << ", \"trials\": " << settings.trials
            << ", \"noise\": " << settings.flips << ", \"seed\": " << settings.seed
            << (settings.bias == kUnbiasedPatterns ? "" : ", \"bias\": " + jsonNumber(settings.bias))
            << madeWithJson(madeWithOf(settings)) << "}\n";
}

}  // namespace hopfield::cli
