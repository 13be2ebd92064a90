/*
 * Carries the settings behind a result from the parsed arguments to two places: into the memory
 * before it trains, and into the description printed with the result. Both sides copy from the
 * same Arguments, so the description matches the run only if one Arguments object serves both. The
 * text and JSON forms share the tests for what applies to a run, but not their words for the
 * update and the rule.
 */
#include "cli/made_with.h"

#include "cli/json_text.h"

namespace hopfield::cli {
namespace {

const char* updateText(UpdateMode update)
{
    switch (update) {
    case UpdateMode::Synchronous: return "synchronous";
    case UpdateMode::Asynchronous: return "asynchronous";
    case UpdateMode::Sequential: return "sequential";
    case UpdateMode::Stochastic: return "stochastic";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

const char* ruleText(LearningRule rule)
{
    switch (rule) {
    case LearningRule::Hebb: return "Hebbian";
    case LearningRule::Storkey: return "Storkey";
    case LearningRule::Projection: return "projection";
    case LearningRule::Covariance: return "covariance";
    }
    return "";
}

bool stochastic(const MadeWith& made) { return made.dynamics.mode == UpdateMode::Stochastic; }
bool covariance(const MadeWith& made) { return made.training.rule == LearningRule::Covariance; }
bool kept(const MadeWith& made) { return made.training.selfConnections == SelfConnections::Keep; }

}  // namespace

MadeWith madeWithOf(const Arguments& arguments)
{
    return {arguments.noiseSeed, arguments.orderSeed, arguments.dynamics, arguments.training};
}

void configureMemory(AssociativeMemory& memory, const Arguments& arguments)
{
    memory.setTraining(arguments.training);
    memory.setDynamics(arguments.dynamics);
    memory.setUpdateSeed(arguments.orderSeed);
}

std::string madeWithText(const MadeWith& made)
{
    // The seeds are compared by value, so two seeds given separately but equal also print as one.
    const std::string seeds = made.noiseSeed == made.orderSeed
        ? "seed " + std::to_string(made.noiseSeed)
        : "noise seed " + std::to_string(made.noiseSeed) + ", order seed " + std::to_string(made.orderSeed);
    // The dynamics hold a threshold and a temperature under every setting, so each is named only
    // where it applies.
    return seeds + ", " + updateText(made.dynamics.mode) + " update, " + ruleText(made.training.rule) + " rule"
        + (covariance(made) ? " with threshold " + jsonNumber(made.dynamics.threshold) : "")
        + (kept(made) ? ", self-connections kept" : ", self-connections 0")
        + (stochastic(made) ? ", temperature " + jsonNumber(made.dynamics.temperature) : ", no temperature");
}

std::string madeWithJson(const MadeWith& made)
{
    // Starts with a comma, so the caller must already have written a field, and must close the
    // object itself. The quotes around keep are part of the value: the field is the number 0 or
    // the string "keep".
    return ", \"noise_seed\": " + std::to_string(made.noiseSeed) + ", \"order_seed\": " + std::to_string(made.orderSeed)
        + ", \"update\": \"" + std::string(nameOf(made.dynamics.mode)) + "\", \"rule\": \""
        + std::string(nameOf(made.training.rule)) + "\", \"self_connections\": " + (kept(made) ? "\"keep\"" : "0")
        + ", \"temperature\": " + (stochastic(made) ? jsonNumber(made.dynamics.temperature) : "null")
        + (covariance(made) ? ", \"threshold\": " + jsonNumber(made.dynamics.threshold) : "");
}

}  // namespace hopfield::cli
