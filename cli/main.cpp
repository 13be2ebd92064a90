/*
 * Turns the command line into one command run and an exit code. parseArguments makes the
 * Arguments, and run() hands them, with standard output, to the function for the chosen command.
 * Failures come back as exceptions, which main turns into a message on standard error and a
 * non-zero code: 2 for wrong usage, 1 for the rest.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/pattern_file.h"
#include "model/escaped_text.h"
#include "model/report_text.h"
#include "samples/sample_file_error.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

using namespace hopfield;
using namespace hopfield::cli;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageFailure = 2;

void run(const Arguments& arguments)
{
    switch (arguments.command) {
    case Command::Help: std::cout << helpText(); break;
    case Command::Version: std::cout << versionLine() << '\n'; break;
    case Command::Check: runCheck(arguments, std::cout); break;
    case Command::Weights: runWeights(arguments, std::cout); break;
    case Command::Normalize: runNormalize(arguments, std::cout); break;
    case Command::Recall: runRecall(arguments, std::cout); break;
    case Command::Basins: runBasins(arguments, std::cout); break;
    case Command::Capacity: runCapacity(arguments, std::cout); break;
    }
}

// Returns the exit code, so that a handler can report and leave in one statement.
int fail(std::string_view line)
{
    std::cerr << escapedText(line) << '\n';
    return kFailure;
}

}  // namespace

int main(int argc, char** argv)
{
    // Skips argv[0], the program's name; the views point into argv, which outlives them.
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    try {
        run(parseArguments(words));
    } catch (const UsageError& error) {
        std::cerr << "hopfield64-cli: " << escapedText(error.what()) << "; " << usageHint() << '\n';
        return kUsageFailure;
    } catch (const SampleFileError& error) {
        return fail(reportText(error.what()));
    } catch (const PatternError& error) {
        return fail(error.what());
    } catch (const std::exception& error) {
        // This handler has to stay last: handlers are tried in order, and a PatternError is a
        // std::exception too.
        return fail(error.what());
    }
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush())
        return fail(reportText(streamWriteError().what()));
    return kSuccess;
}
