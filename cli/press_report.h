#pragma once

#include "cli/arguments.h"
#include "model/memory/associative_memory.h"
#include "network/local_fields.h"
#include "network/nearest_sample.h"

#include <optional>
#include <ostream>

namespace hopfield::cli {

// What one press of "Распознать" leaves, as the window would show it.
struct PressReport {
    int press;
    Branch branch;
    const AssociativeMemory& memory;
    // Of the state plane.
    NearestSample nearest;
    // Of the state the press read, when asked for.
    std::optional<LocalFields> fields;
    LinesLanguage lines = LinesLanguage::Russian;
};

const char* branchName(Branch branch);

void printPressText(std::ostream& out, const PressReport& report);
// One JSON object on one line; `state` is the state plane, row by row, and
// `fields` the local fields in neuron order.
void printPressJson(std::ostream& out, const PressReport& report);

}  // namespace hopfield::cli
