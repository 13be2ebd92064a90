#pragma once

#include "model/memory/associative_memory.h"

#include <cstdint>
#include <string>

namespace hopfield::cli {

// What made a result, in every text header and JSON object the commands
// print, so that a result says how to make it again.

// "sync" or "async", as --update takes them.
const char* updateName(UpdateMode update);

// "seed 64" when both seeds are one, else "noise seed 64, order seed 7",
// then the update, the rule, the self-connections and the temperature:
// ", synchronous update, Hebbian rule, self-connections 0, no temperature".
std::string madeWithText(std::uint32_t noiseSeed, std::uint32_t orderSeed, UpdateMode update);

// The same as JSON fields, each after ", ": "noise_seed", "order_seed",
// "update", "rule", "self_connections" and "temperature" (null: none).
std::string madeWithJson(std::uint32_t noiseSeed, std::uint32_t orderSeed, UpdateMode update);

}  // namespace hopfield::cli
