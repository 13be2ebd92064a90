#pragma once

#include <optional>
#include <string_view>

namespace hopfield {

// How training turns the patterns into weights. Hebb's outer products are
// the program's first rule and its default; Storkey's and the projection
// rule store more patterns, and the covariance rule copes with patterns of
// more +1 cells than -1 (or fewer) when the update has a threshold.
enum class LearningRule { Hebb, Storkey, Projection, Covariance };

// Whether w(i, i) stays as the rule makes it or is set to 0, the default.
enum class SelfConnections { Zero, Keep };

struct Training {
    LearningRule rule = LearningRule::Hebb;
    SelfConnections selfConnections = SelfConnections::Zero;

    bool operator==(const Training&) const = default;
};

// The names a script and a saved result give them: "hebb", "storkey",
// "projection", "covariance"; "zero", "keep".
std::string_view nameOf(LearningRule rule);
std::string_view nameOf(SelfConnections selfConnections);
std::optional<LearningRule> learningRuleNamed(std::string_view name);
std::optional<SelfConnections> selfConnectionsNamed(std::string_view name);

// The factor that brings a field to the scale of weights of order one, on
// which a temperature is given: the Hebbian and covariance weights are sums
// over the patterns, where the textbooks divide them by the neurons; the
// other two rules already give weights of that order.
double textbookFieldScale(LearningRule rule, int neurons);

}  // namespace hopfield
