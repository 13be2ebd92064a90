#pragma once

#include "cli/arguments.h"
#include "cli/made_with.h"
#include "model/memory/associative_memory.h"
#include "network/nearest_sample.h"
#include "network/network_step.h"

#include <optional>
#include <ostream>

namespace hopfield::cli {

// What one press of "Распознать" leaves, as the window would show it, or,
// as press 0 without a branch, the drawing the run starts from.
struct PressReport {
    int press;
    std::optional<Branch> branch;
    const AssociativeMemory& memory;
    // Of the state plane.
    NearestSample nearest;
    // Of the state the press read under the weights it ran on, when asked for.
    std::optional<NetworkFields> fields;
    LinesLanguage lines = LinesLanguage::Russian;
    // What made the run.
    MadeWith made;
};

// "advance", "exact", "cycle", or "start" for press 0.
const char* branchName(std::optional<Branch> branch);

// Press 0 shows the drawing and what made the run; a press the result grid.
void printPressText(std::ostream& out, const PressReport& report);
// One JSON object on one line; `state` is the state plane, row by row, and
// `fields` the local fields in neuron order: integers under Hebb's rule,
// real numbers under the others.
void printPressJson(std::ostream& out, const PressReport& report);

}  // namespace hopfield::cli
