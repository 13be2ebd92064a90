#pragma once

#include "network/nearest_sample.h"
#include "network/plane_store.h"
#include "network/recognition_run.h"

#include <cstdint>
#include <ostream>

namespace hopfield::cli {

// What one press of "Распознать" leaves, as the window would show it.
struct PressReport {
    int press;
    Branch branch;
    const Network& network;
    // The result grid is repainted only by an advance or the reset, so it can
    // differ from the state plane.
    const Plane& resultGrid;
    std::int64_t energy;
    // Of the state plane.
    NearestSample nearest;
};

const char* branchName(Branch branch);

void printPressText(std::ostream& out, const PressReport& report);
// One JSON object on one line; `state` is the state plane, row by row.
void printPressJson(std::ostream& out, const PressReport& report);

}  // namespace hopfield::cli
