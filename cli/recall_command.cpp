#include "cli/commands.h"

#include "cli/energy.h"
#include "cli/pattern_file.h"
#include "cli/press_report.h"
#include "cli/trained_network.h"

namespace hopfield::cli {
namespace {

bool morePresses(const Arguments& arguments, int pressesDone, const Network& network)
{
    if (arguments.presses)
        return pressesDone < *arguments.presses;
    // The press that brings the counter to ten always leaves a message, so
    // this ends by the tenth press.
    return pressesDone == 0 || network.resultLine().empty();
}

}  // namespace

void runRecall(const Arguments& arguments, std::ostream& out)
{
    Network network = trainedNetwork(arguments.samplesFile);
    // Only the reset paints the result grid before the first advance, and
    // from program start the first press always advances.
    Plane resultGrid{};
    if (arguments.reset) {
        network.reset();
        resultGrid = network.planes().plane(kStatePlane);
    }
    network.planes().setPlane(kStatePlane, loadPattern(arguments.operand));

    for (int press = 1; morePresses(arguments, press - 1, network); ++press) {
        const Branch branch = network.recognitionStep();
        if (branch == Branch::Advance)
            resultGrid = network.planes().plane(kStatePlane);
        const Plane& state = network.planes().plane(kStatePlane);
        const PressReport report{press,
                                 branch,
                                 network,
                                 resultGrid,
                                 networkEnergy(network.weights(), network.planes(), kStatePlane),
                                 nearestSample(network.planes(), state)};
        if (arguments.json)
            printPressJson(out, report);
        else
            printPressText(out, report);
    }
}

}  // namespace hopfield::cli
