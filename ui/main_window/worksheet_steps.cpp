/*
 * Carries out a worksheet step by handing each of its actions, in the order listed, to the object
 * that already does that job: a button's click, the edit history, the noise command, the document
 * or the companion windows. The type of the action picks the handler, and a window is found by the
 * name of its menu action. No state is kept here between steps; the objects passed by reference
 * must outlive this one.
 */
#include "ui/main_window/worksheet_steps.h"

#include "samples/builtin_sets.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/noise_command.h"
#include "ui/main_window/sample_sets.h"
#include "ui/memory_document.h"
#include "ui/program/companion_windows.h"

#include <QPushButton>

#include <cstring>

namespace {

using namespace hopfield;

// The command of Вид that opens each window.
const char* actionOpening(WorksheetWindow window)
{
    // Weights leaves the switch without a name, and the null returned for it tells open to press a
    // button instead.
    switch (window) {
    case WorksheetWindow::Trace: return "actionTrace";
    case WorksheetWindow::MemoryTest: return "actionMemoryTest";
    case WorksheetWindow::Capacity: return "actionCapacity";
    case WorksheetWindow::Weights: break;
    }
    return nullptr;
}

}  // namespace

WorksheetSteps::WorksheetSteps(MemoryDocument& document, EditHistory& history, NoiseCommand& noise,
                               CompanionWindows& windows, const FormButtons& buttons, QObject* parent)
    : QObject(parent)
    , document_(document)
    , history_(history)
    , noise_(noise)
    , windows_(windows)
    , buttons_(buttons)
{
    setObjectName(QStringLiteral("worksheetSteps"));
}

void WorksheetSteps::run(const WorksheetStep& step)
{
    for (const WorksheetAction& action : step.actions)
        act(action);
}

void WorksheetSteps::act(const WorksheetAction& action)
{
    std::visit(
        [this](const auto& what) {
            using What = std::decay_t<decltype(what)>;
            // The type of the action is settled at compile time, and a type without a branch in
            // this chain would compile and do nothing. A click has no effect while its button is
            // disabled. Samples are counted from one in a worksheet and from zero in the history,
            // so sample 3 is passed on as 2.
            if constexpr (std::is_same_v<What, ClearRun>)
                buttons_.reset->click();
            else if constexpr (std::is_same_v<What, TrainNetwork>)
                buttons_.train->click();
            else if constexpr (std::is_same_v<What, TakeSample>)
                history_.takeSample(what.sample - 1);
            else if constexpr (std::is_same_v<What, AddNoise>)
                noise_.add(what.flips, what.seed);
            else if constexpr (std::is_same_v<What, SetUpdate>) {
                // The change is made to a copy of the present settings, so the threshold stays as
                // it was. The temperature is replaced only for the stochastic mode; any other mode
                // keeps the one already set.
                Dynamics dynamics = document_.memory().dynamics();
                dynamics.mode = what.mode;
                if (what.mode == UpdateMode::Stochastic)
                    dynamics.temperature = what.temperature;
                document_.setDynamics(dynamics);
            } else if constexpr (std::is_same_v<What, SetUpdateSeed>)
                document_.setUpdateSeed(what.seed);
            else if constexpr (std::is_same_v<What, SetRule>)
                document_.setRule(what.rule);
            else if constexpr (std::is_same_v<What, SetSelfConnections>)
                document_.setSelfConnections(what.selfConnections);
            else if constexpr (std::is_same_v<What, SetThreshold>) {
                // Here too the copy carries over what the action does not name, the mode and its
                // temperature.
                Dynamics dynamics = document_.memory().dynamics();
                dynamics.threshold = what.threshold;
                document_.setDynamics(dynamics);
            } else if constexpr (std::is_same_v<What, UseBuiltinSet>)
                useBuiltinSet(history_, *builtinSetNamed(what.name));
            else if constexpr (std::is_same_v<What, UseRandomSet>)
                useRandomSet(history_, what.share, what.seed);
            else if constexpr (std::is_same_v<What, OpenWindow>)
                open(what.window);
        },
        action);
}

void WorksheetSteps::open(WorksheetWindow window)
{
    const char* name = actionOpening(window);
    if (!name) {
        buttons_.showWeights->click();
        return;
    }
    const auto& list = windows_.windows();
    // Names are compared as text, since equal literals need not share an address. The position in
    // the list is what show takes; a name found nowhere opens nothing.
    for (std::size_t index = 0; index < list.size(); ++index)
        if (std::strcmp(list[index].actionName, name) == 0)
            windows_.show(index);
}
