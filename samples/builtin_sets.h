#pragma once

#include "samples/sample_texts.h"

#include <optional>
#include <span>
#include <string_view>

namespace hopfield {

// A set of eight samples that comes with the program, drawn as pictures.
struct BuiltinSet {
    // As the command line names it.
    std::string_view name;
    // One line, in English, for the command line's list.
    std::string_view description;
    // Eight pictures of eight rows each, sample 1 first.
    std::string_view pictures;
};

// In the order the lists show them; the bundled letters first.
std::span<const BuiltinSet> builtinSets();

const BuiltinSet* builtinSetNamed(std::string_view name);

SamplePlanes builtinSamples(const BuiltinSet& set);

}  // namespace hopfield
