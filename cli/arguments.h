#pragma once

#include "model/experiments/basin_table.h"
#include "model/experiments/capacity.h"
#include "model/experiments/capacity_scan.h"
#include "model/experiments/one_step_error.h"
#include "model/experiments/temperature_curve.h"
#include "model/memory/associative_memory.h"
#include "samples/random_samples.h"
#include "samples/sample_file.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield::cli {

struct Command;

// Far beyond the ten presses after which every run has its message, and few
// enough to print in seconds.
inline constexpr int kMaxPresses = 100000;

// The language of recall's step and result lines: the window's own Russian
// unless English is asked for or the locale names another language.
enum class LinesLanguage { Russian, English };

// The name --builtin takes to print the sets' names instead of writing one.
inline constexpr std::string_view kListOfSets = "list";

struct Arguments {
    // A row of the command table; none for the help and the version.
    const Command* command = nullptr;
    bool version = false;
    std::string samplesFile = kSampleFileName;
    // OUT of normalize, PATTERN of recall.
    std::string operand;
    bool reset = false;
    bool json = false;
    // Without it, recall presses until the result line is no longer empty.
    std::optional<int> presses;
    // The order, and the temperature and threshold it reads.
    Dynamics dynamics;
    Training training;
    // Of the noise (for capacity the patterns too) and of the asynchronous
    // update's orders, as the window has one of each; --seed sets both, and
    // each command has its default.
    std::uint32_t noiseSeed = 0;
    std::uint32_t orderSeed = 0;
    // Recall draws sample 1 to 8, with `noise` cells flipped, instead of
    // PATTERN; temperature starts its runs from it.
    std::optional<int> fromSample;
    int noise = 0;
    bool fields = false;
    // Recall prints the drawing and its energy as press 0 first.
    bool showStart = false;
    // Unless told, the language follows the locale, as the window's does.
    std::optional<LinesLanguage> lines;
    // The experiments of basins and capacity.
    int trials = 0;
    int maxFlips = kMaxFlippedCells;
    bool census = false;
    int patterns = CapacitySettings{}.maxPatterns;
    // The experiments on random patterns of any size: the neurons of
    // one-step-error, 120 by default, and of capacity, 64; one-step-error's
    // numbers of patterns.
    std::optional<int> neurons;
    std::vector<int> patternList;
    // capacity-scan's sizes and shares.
    std::vector<int> neuronList;
    double noiseShare = CapacityScanSettings{}.noiseShare;
    double recallShare = CapacityScanSettings{}.recallShare;
    int threads = defaultTrialThreads();
    // Where samples takes its set from: exactly one of them.
    bool emptySet = false;
    std::optional<double> randomShare;
    std::uint32_t setSeed = kDefaultRandomSetSeed;
    // A name of builtinSets(), or "list".
    std::optional<std::string> builtinSet;
    // Eight image files, sample 1 first, and how their grey becomes cells.
    std::vector<std::string> imageFiles;
    double threshold = 0.5;
    bool invertImages = false;
    // Of capacity's random patterns.
    double bias = kUnbiasedPatterns;
    // The temperature curve's.
    std::vector<double> temperatures;
    int sweeps = kDefaultTemperatureSweeps;
    int runs = kDefaultTemperatureRuns;
};

// Wrong arguments; what() says which, on one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options may stand anywhere after the command; "--" ends them.
Arguments parseArguments(const std::vector<std::string_view>& arguments);

}  // namespace hopfield::cli
