/*
 * Turns the command line into one run and its outcome into an exit status. Parsing and running
 * share one try block, so an error from either reaches the same handlers, which write one line to
 * standard error and leave standard output to the results.
 */
#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/help_text.h"
#include "cli/pattern_file.h"
#include "model/text/escaped_text.h"
#include "model/text/report_text.h"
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
    // A command wins over the version request, and with neither the help is printed.
    if (arguments.command)
        arguments.command->run(arguments, std::cout);
    else if (arguments.version)
        std::cout << versionLine() << '\n';
    else
        std::cout << helpText();
}

int fail(std::string_view line)
{
    std::cerr << escapedText(line) << '\n';
    return kFailure;
}

}  // namespace

int main(int argc, char** argv)
{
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
        // Must stay the last handler: PatternError derives from std::runtime_error and would be
        // caught here first.
        return fail(error.what());
    }
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush())
        return fail(reportText(streamWriteError().what()));
    return kSuccess;
}
