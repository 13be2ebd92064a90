#include "network/update_order.h"

#include <cmath>
#include <stdexcept>

namespace hopfield {

void checkDynamics(const Dynamics& dynamics)
{
    if (dynamics.mode == UpdateMode::Stochastic && !(std::isfinite(dynamics.temperature) && dynamics.temperature > 0))
        throw std::invalid_argument("the temperature must be a number above 0");
    if (!std::isfinite(dynamics.threshold))
        throw std::invalid_argument("the threshold must be a finite number");
}

}  // namespace hopfield
