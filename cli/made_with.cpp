#include "cli/made_with.h"

namespace hopfield::cli {

const char* updateName(UpdateMode update) { return update == UpdateMode::Asynchronous ? "async" : "sync"; }

std::string madeWithText(std::uint32_t noiseSeed, std::uint32_t orderSeed, UpdateMode update)
{
    const std::string seeds = noiseSeed == orderSeed
        ? "seed " + std::to_string(noiseSeed)
        : "noise seed " + std::to_string(noiseSeed) + ", order seed " + std::to_string(orderSeed);
    return seeds + (update == UpdateMode::Asynchronous ? ", asynchronous" : ", synchronous")
        + " update, Hebbian rule, self-connections 0, no temperature";
}

std::string madeWithJson(std::uint32_t noiseSeed, std::uint32_t orderSeed, UpdateMode update)
{
    return ", \"noise_seed\": " + std::to_string(noiseSeed) + ", \"order_seed\": " + std::to_string(orderSeed)
        + ", \"update\": \"" + updateName(update)
        + "\", \"rule\": \"hebb\", \"self_connections\": 0, \"temperature\": null";
}

}  // namespace hopfield::cli
