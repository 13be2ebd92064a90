#pragma once

#include "network/learning_rule.h"

#include <QString>

// An energy or a field as the trace shows it: Hebb's integer weights give
// whole numbers, printed as such; the real rules' sums with three decimals,
// finer than the change of one flip under weights of order one.
QString weightedSumText(double sum, hopfield::LearningRule rule);
