#pragma once

#include "model/basin_table.h"
#include "samples/sample_file.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield::cli {

// Far beyond the ten presses after which every run has its message, and few
// enough to print in seconds.
inline constexpr int kMaxPresses = 100000;

enum class Command { Help, Version, Check, Weights, Normalize, Recall, Basins };

struct Arguments {
    Command command = Command::Help;
    std::string samplesFile = kSampleFileName;
    // OUT of normalize, PATTERN of recall.
    std::string operand;
    bool reset = false;
    bool json = false;
    // Without it, recall presses until the result line is no longer empty.
    std::optional<int> presses;
    // The memory test of basins.
    int trials = kDefaultBasinTrials;
    std::uint32_t seed = kDefaultBasinSeed;
};

// Wrong arguments; what() says which, on one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options may stand anywhere after the command; "--" ends them.
Arguments parseArguments(const std::vector<std::string_view>& arguments);

}  // namespace hopfield::cli
