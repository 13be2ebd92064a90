#include "cli/commands.h"

#include "cli/file_location.h"
#include "model/basin_table.h"

#include <cstdio>
#include <iomanip>
#include <string>

namespace hopfield::cli {
namespace {

constexpr int kFlipsWidth = 7;  // "flipped"
constexpr int kSampleWidth = 10;  // "  sample 0"
constexpr int kAllWidth = 7;  // "    all"

// A share in per cent with one decimal, right-aligned in `width` columns.
std::string percentColumn(double share, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%*.1f", width, 100.0 * share);
    return text;
}

void printText(std::ostream& out, const BasinTable& table)
{
    out << "exact recall in per cent, " << table.trials << " trials per sample and row, seed " << table.seed
        << "\nflipped";
    for (int k = 0; k < kSamplePlanes; ++k)
        out << "  sample " << k;
    out << "    all\n";
    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        out << std::setw(kFlipsWidth) << flips;
        for (int k = 0; k < kSamplePlanes; ++k)
            out << percentColumn(table.share(flips, k), kSampleWidth);
        out << percentColumn(table.shareOfAll(flips), kAllWidth) << '\n';
    }
}

void printJson(std::ostream& out, const BasinTable& table)
{
    out << "{\"trials\": " << table.trials << ", \"seed\": " << table.seed << ", \"recalls\": [";
    for (int flips = 0; flips <= kMaxFlippedCells; ++flips) {
        out << (flips > 0 ? ", [" : "[");
        for (int k = 0; k < kSamplePlanes; ++k)
            out << (k > 0 ? ", " : "") << table.recalls[flips][k];
        out << ']';
    }
    out << "]}\n";
}

}  // namespace

void runBasins(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    const BasinTable table = *measureBasins(memory, arguments.trials, arguments.seed);
    if (arguments.json)
        printJson(out, table);
    else
        printText(out, table);
}

}  // namespace hopfield::cli
