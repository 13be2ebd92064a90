#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield::testing_support {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the built hopfield64-cli in `folder` with `input` on its standard
// input and captures what it prints. With `stdoutPath` its standard output
// goes to that file instead. The program sees no locale of the test's own
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), only the `locale` variables given,
// as "LANG=en_US.UTF-8".
CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
              const std::string& stdoutPath = "", std::string_view input = "",
              const std::vector<std::string>& locale = {});

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// A fixture file's content, byte for byte.
std::string fixture(const std::string& name);
std::string fixturePath(const std::string& name);

}  // namespace hopfield::testing_support
