#pragma once

#include "model/experiments/basin_table.h"
#include "model/experiments/student_interval.h"
#include "model/experiments/trial_batches.h"
#include "model/memory/associative_memory.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace hopfield {

inline constexpr int kDefaultTemperatureSweeps = 20;
inline constexpr int kDefaultTemperatureRuns = 100;
inline constexpr int kMaxTemperatures = 1000;
inline constexpr int kMaxTemperatureSweeps = 100000;
inline constexpr int kTemperatureBatchRuns = 10;

// How the memory of one sample melts as the temperature rises: at each
// temperature, `runs` runs from the sample, each of `sweeps` stochastic
// sweeps over all the neurons.
struct TemperatureSettings {
    int sample = 0;
    std::vector<double> temperatures;
    int sweeps = kDefaultTemperatureSweeps;
    int runs = kDefaultTemperatureRuns;
    std::uint32_t seed = 1;
};

// The overlap m = 2 * (share of cells equal to the sample's) - 1 after each
// sweep, averaged over the run's sweeps; `overlap` is the mean over the runs
// with Student's t interval at 95 % over the runs.
struct TemperaturePoint {
    double temperature = 0;
    MeanInterval overlap;
};

// Told after each temperature's runs: `done` of `total` temperatures.
using TemperatureProgress = std::function<void(int done, int total)>;

// Trains a copy of the memory's weights by its rule on its samples, then at
// each temperature runs as the stochastic press does: each sweep visits the
// neurons in a random order and sets each with the odds of its field less
// the covariance rule's threshold, on the textbook scale. The sweeps start
// from the sample as the input grid would show it drawn. The runs go in
// batches of up to kTemperatureBatchRuns of one temperature, each batch with
// UpdateGenerators of its own seeded by the next draw of a std::mt19937
// seeded with the seed; the batches run on `threads` threads, the calling
// one among them, with the same curve for any number. The Hebbian fields are
// the exact sums of the integer weights, which the press wraps around in 32
// bits only for samples of values far beyond +1 and -1. Returns nothing once
// `stop` is requested; throws std::invalid_argument for a sample outside 0 to
// 7, no temperatures or more than kMaxTemperatures, a temperature that is
// not a finite number above 0, sweeps outside 1 to kMaxTemperatureSweeps,
// runs outside 2 to kMaxBasinTrials, or more sweeps in all than
// kMaxRecognitionRuns.
std::optional<std::vector<TemperaturePoint>> measureTemperatureCurve(const AssociativeMemory& memory,
                                                                     const TemperatureSettings& settings,
                                                                     const std::stop_token& stop = {},
                                                                     const TemperatureProgress& progress = {},
                                                                     int threads = defaultTrialThreads());

}  // namespace hopfield
