#pragma once

#include "network/learning_rule.h"
#include "network/update_order.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace hopfield {

// The windows a step can open.
enum class WorksheetWindow { Weights, Trace, MemoryTest, Capacity };

// What one step's button sets up, each as the menu's command of that name
// does it. Samples are counted from 1, as the window names them.
struct ClearRun {};
struct TrainNetwork {};
struct TakeSample {
    int sample;
};
struct AddNoise {
    int flips;
    std::uint32_t seed;
};
struct SetUpdate {
    UpdateMode mode;
    // Read under the stochastic order only.
    double temperature;
};
struct SetUpdateSeed {
    std::uint32_t seed;
};
struct SetRule {
    LearningRule rule;
};
struct SetSelfConnections {
    SelfConnections selfConnections;
};
struct SetThreshold {
    double threshold;
};
struct UseBuiltinSet {
    // As the command line names it: "letters", "digits", …
    std::string name;
};
struct UseRandomSet {
    double share;
    std::uint32_t seed;
};
struct OpenWindow {
    WorksheetWindow window;
};

using WorksheetAction = std::variant<ClearRun, TrainNetwork, TakeSample, AddNoise, SetUpdate, SetUpdateSeed, SetRule,
                                     SetSelfConnections, SetThreshold, UseBuiltinSet, UseRandomSet, OpenWindow>;

struct WorksheetStep {
    std::string text;
    // In the order the button runs them.
    std::vector<WorksheetAction> actions;
};

// A lesson's page: its title, its steps, each with what sets the program up
// for it, and the question the steps lead to. The texts are UTF-8.
struct Worksheet {
    std::string title;
    std::vector<WorksheetStep> steps;
    std::string question;
};

}  // namespace hopfield
