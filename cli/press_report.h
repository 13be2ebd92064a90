#pragma once

#include "model/associative_memory.h"
#include "network/nearest_sample.h"

#include <ostream>

namespace hopfield::cli {

// What one press of "Распознать" leaves, as the window would show it.
struct PressReport {
    int press;
    Branch branch;
    const AssociativeMemory& memory;
    // Of the state plane.
    NearestSample nearest;
};

const char* branchName(Branch branch);

void printPressText(std::ostream& out, const PressReport& report);
// One JSON object on one line; `state` is the state plane, row by row.
void printPressJson(std::ostream& out, const PressReport& report);

}  // namespace hopfield::cli
