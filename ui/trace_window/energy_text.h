#pragma once

#include "network/learning_rule.h"

#include <QString>

// The energy as the trace shows it: Hebb's integer weights give whole
// numbers, printed as such; the real rules' energies with three decimals,
// finer than the change of one flip under weights of order one.
QString energyText(double energy, hopfield::LearningRule rule);
