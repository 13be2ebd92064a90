#pragma once

#include "network/weight_matrix.h"

#include <QColor>
#include <QString>

// A diverging colour scale for weights: blue for negative, near-white for
// zero, red for positive, each end at plus or minus `bound`.
namespace weight_colours {

// Before the first training there are no weights to colour.
inline const QColor kUntrained(190, 190, 190);

QColor of(double weight, double bound);
// The colour a share of the way from zero to an end: -1 is the negative end.
QColor atShare(double share);

// The largest magnitude among the weights: under Hebb's integers at least 1,
// 8 for eight samples of +1 and -1, anything for a file's other numbers;
// under the real rules the largest |w| itself, 1 where all are 0.
double boundOf(const hopfield::WeightMatrix& weights);

// A bound as the key labels it: an integer in full, else three significant digits.
QString boundText(double bound);

}  // namespace weight_colours
