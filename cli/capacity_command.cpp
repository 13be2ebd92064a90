#include "cli/commands.h"

#include "model/capacity.h"
#include "model/wilson_interval.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace hopfield::cli {
namespace {

// The shortest decimal that reads back as the same double.
std::string jsonNumber(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void printText(std::ostream& out, const CapacitySettings& settings, const std::vector<CapacityRow>& rows)
{
    out << "fixed points and exact recalls in per cent, " << settings.trials << " trials of fresh patterns, "
        << settings.flips << " flipped cells, seed " << settings.seed
        << "\npatterns  stable  recalled  recalled 95 % interval\n";
    for (const CapacityRow& row : rows) {
        const ShareInterval interval = wilsonInterval(row.recalled, row.stored);
        char line[96];
        std::snprintf(line, sizeof line, "%8d  %6.1f  %8.1f  %5.1f to %5.1f\n", row.patterns, 100.0 * row.stableShare(),
                      100.0 * row.recalledShare(), 100.0 * interval.low, 100.0 * interval.high);
        out << line;
    }
}

}  // namespace

void runCapacity(const Arguments& arguments, std::ostream& out)
{
    CapacitySettings settings;
    settings.maxPatterns = arguments.patterns;
    settings.trials = arguments.trials;
    settings.flips = arguments.noise;
    settings.seed = arguments.seed;
    settings.update = arguments.update;
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::vector<CapacityRow> rows = *measureCapacity(settings, {}, {}, arguments.threads);
    if (!arguments.json) {
        printText(out, settings, rows);
        return;
    }
    for (const CapacityRow& row : rows)
        out << "{\"patterns\": " << row.patterns << ", \"stable\": " << jsonNumber(row.stableShare())
            << ", \"recalled\": " << jsonNumber(row.recalledShare()) << "}\n";
}

}  // namespace hopfield::cli
