#include "network/update_order.h"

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

std::string_view nameOf(UpdateMode mode)
{
    for (const auto& [named, name] : kUpdateNames)
        if (named == mode)
            return name;
    return {};
}

std::optional<UpdateMode> updateModeNamed(std::string_view name)
{
    for (const auto& [mode, named] : kUpdateNames)
        if (named == name)
            return mode;
    return std::nullopt;
}

void checkDynamics(const Dynamics& dynamics)
{
    if (dynamics.mode == UpdateMode::Stochastic && !(std::isfinite(dynamics.temperature) && dynamics.temperature > 0))
        throw std::invalid_argument("the temperature must be a number above 0");
    if (!std::isfinite(dynamics.threshold))
        throw std::invalid_argument("the threshold must be a finite number");
}

}  // namespace hopfield
