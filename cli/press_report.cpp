#include "cli/press_report.h"

#include "cli/grid_picture.h"
#include "cli/json_text.h"

namespace hopfield::cli {

const char* branchName(Branch branch)
{
    switch (branch) {
    case Branch::Advance: return "advance";
    case Branch::ExactMatch: return "exact";
    case Branch::Cycle: return "cycle";
    }
    return "";
}

void printPressText(std::ostream& out, const PressReport& report)
{
    const Network& network = report.network;
    if (report.press > 1)
        out << '\n';
    out << "press " << report.press << ": " << branchName(report.branch) << '\n';
    out << "step line: " << network.stepLine() << '\n';
    out << "result line:" << (network.resultLine().empty() ? "" : " ") << network.resultLine() << '\n';
    out << "energy: " << report.energy << '\n';
    out << "result grid:\n";
    printPicture(out, report.resultGrid);
    out << "nearest: " << (report.nearest.inverse ? "inverse of sample " : "sample ") << report.nearest.sample
        << ", distance " << report.nearest.distance << '\n';
}

void printPressJson(std::ostream& out, const PressReport& report)
{
    const Network& network = report.network;
    out << "{\"press\": " << report.press << ", \"branch\": \"" << branchName(report.branch)
        << "\", \"counter\": " << network.stepCounter() << ", \"step_line\": " << jsonString(network.stepLine())
        << ", \"result_line\": " << jsonString(network.resultLine()) << ", \"energy\": " << report.energy
        << ", \"state\": [";
    for (int row = 0; row < kSide; ++row) {
        out << (row > 0 ? ", [" : "[");
        for (int column = 0; column < kSide; ++column)
            out << (column > 0 ? ", " : "") << network.planes().cell(kStatePlane, column, row);
        out << ']';
    }
    out << "], \"nearest_sample\": " << report.nearest.sample
        << ", \"nearest_inverse\": " << (report.nearest.inverse ? "true" : "false")
        << ", \"distance\": " << report.nearest.distance << "}\n";
}

}  // namespace hopfield::cli
