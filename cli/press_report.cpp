/*
 * Prints one report as a block of text or as a line of JSON. Both forms take the step line, the
 * result line and the energy from the same helpers, so they agree on them. The report refers to
 * the memory and does not copy it, so it must be printed before the next press changes what the
 * memory holds; the branch, the nearest sample and the fields are values stored in the report.
 */
#include "cli/press_report.h"

#include "cli/grid_picture.h"
#include "cli/json_text.h"
#include "cli/made_with.h"

namespace hopfield::cli {
namespace {

// The English lines keep the Russian ones' shape: the counter after " - ",
// the reset's single blank.
std::string stepLine(const PressReport& report)
{
    const AssociativeMemory& memory = report.memory;
    if (report.lines == LinesLanguage::Russian || memory.stepLineBlank())
        return memory.stepLine();
    return "Step - " + std::to_string(memory.stepCounter());
}

std::string resultLine(const PressReport& report)
{
    const AssociativeMemory& memory = report.memory;
    if (report.lines == LinesLanguage::Russian)
        return memory.resultLine();
    const std::string counter = std::to_string(memory.stepCounter());
    switch (memory.outcome()) {
    // A run still going has no result line; the text form then also drops the blank after its
    // label.
    case RunOutcome::Running: return {};
    case RunOutcome::ExactMatch: return "Exact match, iteration - " + counter;
    case RunOutcome::Cycle: return "Cycle, iteration - " + counter;
    case RunOutcome::NotRecognised: return "Not recognised";
    }
    return {};
}

// The integers of Hebb's rule with a zero diagonal exactly, as they always
// were; under the other rules, a kept diagonal or a threshold, a real number.
std::string energyText(const AssociativeMemory& memory)
{
    if (memory.training() == Training{})
        return std::to_string(memory.energy());
    return jsonNumber(memory.networkEnergy());
}

}  // namespace

const char* branchName(std::optional<Branch> branch)
{
    // Must come before the switch, which reads the branch and needs one to be there.
    if (!branch)
        return "start";
    switch (*branch) {
    case Branch::Advance: return "advance";
    case Branch::ExactMatch: return "exact";
    case Branch::Cycle: return "cycle";
    }
    return "";
}

void printPressText(std::ostream& out, const PressReport& report)
{
    const AssociativeMemory& memory = report.memory;
    const std::string result = resultLine(report);
    out << "press " << report.press << ": " << branchName(report.branch) << '\n';
    out << "step line: " << stepLine(report) << '\n';
    out << "result line:" << (result.empty() ? "" : " ") << result << '\n';
    out << "energy: " << energyText(memory) << '\n';
    if (report.branch) {
        // Repainted only by an advance or the reset, so it can differ from the state.
        out << "result grid:\n";
        printPicture(out, memory.resultPicture());
    } else {
        out << "drawing:\n";
        printPicture(out, memory.state());
    }
    // Numbered from 1, as the window numbers the samples.
    out << "nearest: " << (report.nearest.inverse ? "inverse of sample " : "sample ") << report.nearest.sample + 1
        << ", distance " << report.nearest.distance << '\n';
    // The text names the settings once, with the drawing, while each JSON line repeats them and
    // can be read alone.
    if (!report.branch)
        out << "made with: " << madeWithText(report.made) << '\n';
}

void printPressJson(std::ostream& out, const PressReport& report)
{
    const AssociativeMemory& memory = report.memory;
    // The branch is one of a few fixed words and needs no escaping; the step and result lines can
    // hold the memory's own text and go through jsonString. The energy is a number, so it stands
    // without quotes.
    out << "{\"press\": " << report.press << ", \"branch\": \"" << branchName(report.branch)
        << "\", \"counter\": " << memory.stepCounter() << ", \"step_line\": " << jsonString(stepLine(report))
        << ", \"result_line\": " << jsonString(resultLine(report)) << ", \"energy\": " << energyText(memory)
        << ", \"state\": [";
    for (int row = 0; row < kSide; ++row) {
        // Planes are indexed by column first, so the second number of the first row is
        // state()[1][0]; swapping the indices would transpose the drawing.
        out << (row > 0 ? ", [" : "[");
        for (int column = 0; column < kSide; ++column)
            out << (column > 0 ? ", " : "") << memory.state()[column][row];
        out << ']';
    }
    // Counted from 0 here but from 1 in the text: index 2 is "sample 3" there.
    out << "], \"nearest_sample\": " << report.nearest.sample
        << ", \"nearest_inverse\": " << (report.nearest.inverse ? "true" : "false")
        << ", \"distance\": " << report.nearest.distance;
    if (report.fields) {
        out << ", \"fields\": [";
        const bool whole = !report.memory.weights().realWeights();
        for (int n = 0; n < kNeurons; ++n) {
            // The fields are doubles even when the weights are integers. The cast prints those as
            // plain digits, where jsonNumber may choose an exponent, as in 1e+05 for 100000.
            const double field = (*report.fields)[n];
            out << (n > 0 ? ", " : "") << (whole ? std::to_string(static_cast<long long>(field)) : jsonNumber(field));
        }
        out << ']';
    }
    out << madeWithJson(report.made) << "}\n";
}

}  // namespace hopfield::cli
