#pragma once

#include <string>

namespace hopfield {

// Every share the program shows, in the window and on the command line alike,
// is per cent with one decimal, rounded to the nearest tenth with halves away
// from zero, so that a figure reads the same wherever it is shown.

// Of a count, worked out on the exact count rather than on a double that has
// already been rounded: 369 of 400 (92.25 %) is "92.3". `whole` is at least 1.
std::string percentText(long long part, long long whole);

// Of a share that is worked out rather than counted, such as a bound of an interval.
std::string percentText(double share);

}  // namespace hopfield
