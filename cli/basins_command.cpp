/*
 * Measures how often noisy samples are recalled and how the trials end, then prints the result as
 * text or as one JSON object. runBasins sets up a memory, loads the samples into it and takes a
 * single BasinTable from the measurement; both forms of output read that table. Its census is
 * indexed by flipped cells, sample and end, and the end's index also picks the printed name.
 */
#include "cli/commands.h"

#include "cli/arguments.h"

#include "cli/file_location.h"
#include "cli/made_with.h"
#include "model/experiments/basin_table.h"
#include "model/text/percent_text.h"

#include <iomanip>
#include <string>
#include <string_view>

namespace hopfield::cli {
namespace {

// These widths equal the lengths of the headings quoted beside them, so the numbers end under
// their headings. A changed heading in printRecallTable needs its width changed here.
constexpr int kFlipsWidth = 7;  // "flipped"
constexpr int kSampleWidth = 10;  // "  sample 1"
constexpr int kAllWidth = 7;  // "    all"

// The json spelling is a key; the length of the text spelling also sets its column's width in
// printCensus.
struct EndName {
    std::string_view json;
    std::string_view text;
};

// In RecallEnd's order.
constexpr EndName kEndNames[kRecallEnds] = {
    {"sample", "sample"},
    {"other_sample", "other sample"},
    {"inverse", "inverse"},
    {"other_inverse", "other inverse"},
    {"spurious", "spurious"},
    {"cycle", "cycle"},
    {"not_recognised", "not recognised"},
};

void printRecallTable(std::ostream& out, const BasinTable& table, const MadeWith& made)
{
    out << "exact recall in per cent, " << table.trials << " trials per sample and row, " << madeWithText(made)
        << "\nflipped";
    for (int k = 0; k < kSamplePlanes; ++k)
        out << "  sample " << k + 1;
    out << "    all\n";
    for (int flips = 0; flips <= table.maxFlips(); ++flips) {
        out << std::setw(kFlipsWidth) << flips;
        for (int k = 0; k < kSamplePlanes; ++k)
            out << std::setw(kSampleWidth) << percentText(table.recalls(flips, k), table.trials);
        // The last column pools the samples, so its whole is trials times samples: 100 trials of 8
        // samples make 800. 1LL turns the product into long long before it could overflow an int.
        out << std::setw(kAllWidth) << percentText(table.recallsOfAll(flips), 1LL * table.trials * kSamplePlanes)
            << '\n';
    }
}

// One block per k: a row per sample, a column per way a trial can end.
void printCensus(std::ostream& out, const BasinTable& table)
{
    for (int flips = 0; flips <= table.maxFlips(); ++flips) {
        out << "\nhow the trials ended with " << flips << " flipped cells\n        ";
        for (const EndName& name : kEndNames)
            out << "  " << name.text;
        out << '\n';
        for (int k = 0; k < kSamplePlanes; ++k) {
            out << "sample " << k + 1;
            // Two spaces and the heading's own length line up the counts: 6 places under "sample",
            // 14 under "not recognised".
            for (int end = 0; end < kRecallEnds; ++end)
                out << "  " << std::setw(static_cast<int>(kEndNames[end].text.size())) << table.census[flips][k][end];
            out << '\n';
        }
    }
}

// A list over k of lists over the samples.
template<typename PrintEntry>
void printRows(std::ostream& out, const BasinTable& table, PrintEntry printEntry)
{
    // Separators go before an entry, not after it, so no list ends in a comma, which JSON forbids.
    out << '[';
    for (int flips = 0; flips <= table.maxFlips(); ++flips) {
        out << (flips > 0 ? ", [" : "[");
        for (int k = 0; k < kSamplePlanes; ++k) {
            out << (k > 0 ? ", " : "");
            printEntry(table.census[flips][k]);
        }
        out << ']';
    }
    out << ']';
}

void printJson(std::ostream& out, const BasinTable& table, const MadeWith& made, bool census)
{
    out << "{\"trials\": " << table.trials << ", \"seed\": " << table.seed << madeWithJson(made) << ", \"recalls\": ";
    // Recalls are raw counts of trials that ended in the sample itself, not per cents; a reader
    // divides them by trials.
    printRows(out, table, [&out](const RecallCensus& ends) { out << ends[static_cast<int>(RecallEnd::Sample)]; });
    if (census) {
        out << ", \"census\": ";
        printRows(out, table, [&out](const RecallCensus& ends) {
            for (int end = 0; end < kRecallEnds; ++end)
                out << (end > 0 ? ", \"" : "{\"") << kEndNames[end].json << "\": " << ends[end];
            out << '}';
        });
    }
    out << "}\n";
}

}  // namespace

void runBasins(const Arguments& arguments, std::ostream& out)
{
    AssociativeMemory memory;
    configureMemory(memory, arguments);
    loadingFrom(arguments.samplesFile, [&] { memory.loadSamples(arguments.samplesFile); });
    // Only a stop request leaves the measurement empty, and none is made here.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    const BasinTable table = *measureBasins(memory, arguments.trials, arguments.noiseSeed, {}, {}, arguments.maxFlips,
                                            arguments.threads, arguments.orderSeed);
    // NOLINTEND(bugprone-unchecked-optional-access)
    const MadeWith made = madeWithOf(arguments);
    if (arguments.json) {
        printJson(out, table, made, arguments.census);
        return;
    }
    printRecallTable(out, table, made);
    if (arguments.census)
        printCensus(out, table);
}

}  // namespace hopfield::cli
