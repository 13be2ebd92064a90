#pragma once

#include "support/test_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace hopfield::testing_support {

// Everything in the folder: each entry's kind, and a regular file's content or
// a link's target, so that a test sees whatever a writer changed.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    // Only kinds that never follow a link: a looping one must not throw.
    const auto look = [&](const auto& self, const fs::path& at) -> void {
        for (const auto& entry : fs::directory_iterator(at)) {
            const fs::path& path = entry.path();
            const fs::file_type type = entry.symlink_status().type();
            std::string description = std::to_string(static_cast<int>(type));
            if (type == fs::file_type::symlink)
                description += " -> " + fs::read_symlink(path).string();
            else if (type == fs::file_type::regular)
                description += " " + readFile(path.string());
            else if (type == fs::file_type::directory)
                self(self, path);
            entries[path.lexically_relative(folder).string()] = description;
        }
    };
    look(look, folder);
    return entries;
}

// The id of a process that has ended and been reaped: the writer of a
// temporary file that a killed save left.
inline pid_t endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace hopfield::testing_support
