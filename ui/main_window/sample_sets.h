#pragma once

#include <cstdint>

namespace hopfield {
struct BuiltinSet;
}

class EditHistory;

// The sets that replace all eight samples in one step, which Правка takes
// back, each named in the step: Файл's commands and the worksheets' steps.
void useBuiltinSet(EditHistory& history, const hopfield::BuiltinSet& set);
void useRandomSet(EditHistory& history, double share, std::uint32_t seed);
