#pragma once

#include "cli/arguments.h"
#include "model/memory/associative_memory.h"

#include <cstdint>
#include <string>

namespace hopfield::cli {

// What made a result, in every text header and JSON object the commands
// print, so that a result says how to make it again.
struct MadeWith {
    std::uint32_t noiseSeed = 0;
    std::uint32_t orderSeed = 0;
    Dynamics dynamics;
    Training training;
};

// The seeds, the order and the rule the arguments give.
MadeWith madeWithOf(const Arguments& arguments);
// Sets the memory's rule, order and order seed as the arguments give them,
// before it trains.
void configureMemory(AssociativeMemory& memory, const Arguments& arguments);

// "seed 64" when both seeds are one, else "noise seed 64, order seed 7",
// then the update, the rule, the self-connections and the temperature:
// ", synchronous update, Hebbian rule, self-connections 0, no temperature";
// the covariance rule names its threshold.
std::string madeWithText(const MadeWith& made);

// The same as JSON fields, each after ", ": "noise_seed", "order_seed",
// "update", "rule", "self_connections" (0, or "keep"), "temperature" (null
// but under the stochastic update) and, for the covariance rule only,
// "threshold".
std::string madeWithJson(const MadeWith& made);

}  // namespace hopfield::cli
