#pragma once

namespace hopfield {

// The range a share measured in trials most likely comes from.
struct ShareInterval {
    double low = 0;
    double high = 1;
};

// The Wilson score interval at 95 % for `successes` of `trials` (at least 1):
// unlike share ± 1.96 standard errors it stays within 0 to 1 and does not
// shrink to nothing when every trial or none succeeded.
ShareInterval wilsonInterval(int successes, int trials);

}  // namespace hopfield
