/*
 * Starts the command-line program as a child process and hands back its exit code and output.
 * runCli prepares the environment, the capture files and the input pipe, forks, and execCli turns
 * the child into the program. The parent then writes the input, waits for the end and reads the
 * files back, in that order.
 */
#include "cli_runner.h"

#include "support/test_files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace hopfield::testing_support {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The system removes such a file once it is closed, so the deleter is all the cleanup needed.
File temporaryFile() { return File(std::tmpfile(), &std::fclose); }

std::string contentOf(std::FILE* file)
{
    // The child writes through the same open file, which leaves the shared position at the end of
    // its output.
    if (std::fseek(file, 0, SEEK_SET) != 0)
        throw std::runtime_error("the captured output cannot be read back");
    std::string content;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        content.append(buffer, got);
    return content;
}

bool namesLocale(std::string_view variable)
{
    // The equals sign is part of each name, so "LANG=" does not match a variable such as
    // "LANGUAGE=ru".
    for (const std::string_view name : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="})
        if (variable.rfind(name, 0) == 0)
            return true;
    return false;
}

// Made before the fork, which leaves the child only async-signal-safe calls.
std::vector<std::string> environmentWith(const std::vector<std::string>& locale)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!namesLocale(*variable))
            variables.emplace_back(*variable);
    variables.insert(variables.end(), locale.begin(), locale.end());
    return variables;
}

// Runs in the child and does not return. Exit code 126 means that the folder or a redirection
// failed, 127 that the program could not be started.
[[noreturn]] void execCli(const std::vector<std::string>& arguments, const std::filesystem::path& folder, int in,
                          int out, int err, std::vector<char*>& environment)
{
    std::vector<char*> argv;
    std::string program = HOPFIELD_CLI;
    argv.push_back(program.data());
    std::vector<std::string> words = arguments;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (::chdir(folder.c_str()) != 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0
        || ::dup2(err, STDERR_FILENO) < 0)
        ::_exit(126);
    ::execve(program.c_str(), argv.data(), environment.data());
    ::_exit(127);
}

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
              const std::string& stdoutPath, std::string_view input, const std::vector<std::string>& locale)
{
    std::vector<std::string> variables = environmentWith(locale);
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    File out = temporaryFile();
    File err = temporaryFile();
    // Opened in the parent, so a relative path counts from the test's own folder, not from
    // `folder`. The file must exist already, and the captured output stays empty.
    const int outFd = stdoutPath.empty() ? ::fileno(out.get()) : ::open(stdoutPath.c_str(), O_WRONLY);
    // Standard input is a pipe, which holds far more than any input here.
    int in[2];
    if (::pipe(in) != 0)
        return {-1, "", "pipe failed"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(in[1]);
        execCli(arguments, folder, in[0], outFd, ::fileno(err.get()), environment);
    }
    ::close(in[0]);
    // A program that ends without reading must not end the test by SIGPIPE;
    // the child is already past exec, so it keeps the default action.
    const auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = ::write(in[1], input.data(), input.size());
    std::signal(SIGPIPE, previousHandler);
    ::close(in[1]);
    // Without a path the descriptor belongs to `out`, which is still to be read.
    if (!stdoutPath.empty())
        ::close(outFd);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program ended by a signal has no exit code and reports -1.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exitCode, contentOf(out.get()), contentOf(err.get())};
}

// A final line end adds no empty line, and a carriage return stays in its line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string fixturePath(const std::string& name) { return std::string(HOPFIELD_CLI_FIXTURES) + "/" + name; }

std::string fixture(const std::string& name) { return readFile(fixturePath(name)); }

}  // namespace hopfield::testing_support
