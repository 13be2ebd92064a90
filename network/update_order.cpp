/*
 * Turns update modes into names and back through one table, so that both directions agree, and
 * refuses dynamics with unusable numbers.
 */
#include "network/update_order.h"

#include "network/named_values.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace hopfield {
namespace {

constexpr std::array<std::pair<UpdateMode, std::string_view>, 4> kUpdateNames{{
    {UpdateMode::Synchronous, "sync"},
    {UpdateMode::Asynchronous, "async"},
    {UpdateMode::Sequential, "sequential"},
    {UpdateMode::Stochastic, "stochastic"},
}};

}  // namespace

std::string_view nameOf(UpdateMode mode) { return nameIn(kUpdateNames, mode); }

std::optional<UpdateMode> updateModeNamed(std::string_view name) { return valueIn(kUpdateNames, name); }

void checkDynamics(const Dynamics& dynamics)
{
    // The stochastic odds divide by the temperature, so 0 is refused; under the other modes any
    // value passes, as they do not read it.
    if (dynamics.mode == UpdateMode::Stochastic && !(std::isfinite(dynamics.temperature) && dynamics.temperature > 0))
        throw std::invalid_argument("the temperature must be a number above 0");
    // Checked whatever the mode; negative thresholds pass.
    if (!std::isfinite(dynamics.threshold))
        throw std::invalid_argument("the threshold must be a finite number");
}

}  // namespace hopfield
