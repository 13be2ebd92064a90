#pragma once

#include <span>

namespace hopfield {

// The mean of some measurements and the range the mean of all such
// measurements lies in with 95 % confidence.
struct MeanInterval {
    double mean = 0;
    double low = 0;
    double high = 0;

    bool operator==(const MeanInterval&) const = default;
};

// t such that a Student t variable of `degrees` degrees of freedom (at least
// 1) lies within -t and t with probability 0.95.
double studentQuantile95(int degrees);

// Student's t interval at 95 %: mean +- t(n - 1) s / sqrt(n) with s the
// standard deviation of the n values (at least 2), which unlike the normal
// interval's 1.96 widens as it should for few runs.
MeanInterval studentInterval(std::span<const double> values);

}  // namespace hopfield
