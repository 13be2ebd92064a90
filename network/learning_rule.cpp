/*
 * Ties the learning rules and the choices for the diagonal to their names, one table serving both
 * directions, and gives the field scale of a rule.
 */
#include "network/learning_rule.h"

#include "network/named_values.h"

#include <array>
#include <utility>

namespace hopfield {
namespace {

// A rule without an entry here gets an empty name from nameOf and cannot be found by
// learningRuleNamed.
constexpr std::array<std::pair<LearningRule, std::string_view>, 4> kRuleNames{{
    {LearningRule::Hebb, "hebb"},
    {LearningRule::Storkey, "storkey"},
    {LearningRule::Projection, "projection"},
    {LearningRule::Covariance, "covariance"},
}};
constexpr std::array<std::pair<SelfConnections, std::string_view>, 2> kSelfConnectionNames{{
    {SelfConnections::Zero, "zero"},
    {SelfConnections::Keep, "keep"},
}};

}  // namespace

std::string_view nameOf(LearningRule rule) { return nameIn(kRuleNames, rule); }
std::string_view nameOf(SelfConnections selfConnections) { return nameIn(kSelfConnectionNames, selfConnections); }
std::optional<LearningRule> learningRuleNamed(std::string_view name) { return valueIn(kRuleNames, name); }
std::optional<SelfConnections> selfConnectionsNamed(std::string_view name)
{
    return valueIn(kSelfConnectionNames, name);
}

double textbookFieldScale(LearningRule rule, int neurons)
{
    // 1.0 keeps the division out of integers, where it would give 0: for 64 neurons the factor is
    // 0.015625, and a field of 32 becomes 0.5.
    return rule == LearningRule::Hebb || rule == LearningRule::Covariance ? 1.0 / neurons : 1.0;
}

}  // namespace hopfield
