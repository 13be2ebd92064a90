#pragma once

#include "network/learning_rule.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace hopfield {

// How a press updates the neurons: all at once from the same state; one at
// a time in a random order, each seeing the values updated before it; one at
// a time from neuron 0 to the last; or one at a time in a random order, each
// set at random with the odds its field gives at a temperature.
enum class UpdateMode { Synchronous, Asynchronous, Sequential, Stochastic };

inline constexpr double kDefaultTemperature = 0.5;
// The temperatures the window offers and keeps between starts: far beyond
// where every memory has melted, and fine enough for the coldest runs a
// course asks for.
inline constexpr double kLeastOfferedTemperature = 0.001;
inline constexpr double kMostOfferedTemperature = 1000;
// The thresholds it offers and keeps, -kMostOfferedThreshold up to it:
// beyond any field 64 neurons of Hebbian weights on eight samples reach.
inline constexpr double kMostOfferedThreshold = 10000;

struct Dynamics {
    UpdateMode mode = UpdateMode::Synchronous;
    // Read by the stochastic order only: above 0, on the scale of
    // textbookFieldScale, so a course's inverse temperature beta = 2 is 0.5.
    double temperature = kDefaultTemperature;
    // The covariance rule's threshold: a field below it clears the neuron.
    // The other rules have none, and their updates do not read it.
    double threshold = 0;

    bool operator==(const Dynamics&) const = default;
};

// The threshold an update under `rule` compares its fields with.
constexpr double thresholdUnder(LearningRule rule, const Dynamics& dynamics)
{
    return rule == LearningRule::Covariance ? dynamics.threshold : 0.0;
}

// The random orders, and the stochastic order's draws, from two generators
// that one seed starts: the orders' as std::mt19937 seeded with it, so that
// the asynchronous and stochastic orders visit the neurons alike, the
// draws' from a std::seed_seq of the seed and 1.
struct UpdateGenerators {
    explicit UpdateGenerators(std::uint32_t seed = 1) { reseed(seed); }
    void reseed(std::uint32_t seed)
    {
        order.seed(seed);
        std::seed_seq sequence{seed, 1U};
        noise.seed(sequence);
    }

    std::mt19937 order;
    std::mt19937 noise;
};

// The names a script and the settings give them, as --update takes them:
// "sync", "async", "sequential", "stochastic".
std::string_view nameOf(UpdateMode mode);
std::optional<UpdateMode> updateModeNamed(std::string_view name);

// Throws std::invalid_argument for a temperature that is not a finite number
// above 0 under the stochastic order, or a threshold that is not finite.
void checkDynamics(const Dynamics& dynamics);

}  // namespace hopfield
