#pragma once

#include "network/weight_matrix.h"

#include <QColor>

#include <cstdint>

// A diverging colour scale for weights: blue for negative, near-white for
// zero, red for positive, each end at plus or minus `bound`.
namespace weight_colours {

// Before the first training there are no weights to colour.
inline const QColor kUntrained(190, 190, 190);

QColor of(std::int64_t weight, std::int64_t bound);
// The colour a share of the way from zero to an end: -1 is the negative end.
QColor atShare(double share);

// The largest magnitude among the weights, at least 1: 8 for eight samples
// of +1 and -1, anything for a file's other numbers.
std::int64_t boundOf(const hopfield::WeightMatrix& weights);

}  // namespace weight_colours
