/*
 * Chooses the folder for the sample file and enters it, turning a failure to do so into a
 * SampleFolder that holds the error. That error is thrown later, when sampleFile is asked for the
 * name.
 */
#include "model/memory/sample_folder.h"

#include "model/text/escaped_text.h"
#include "samples/sample_file.h"

#include <filesystem>
#include <system_error>

namespace hopfield {
namespace {

const std::string kNoFolder = std::string("No folder for ") + kSampleFileName + ": ";

// An empty path fails too, since its first character is the terminator.
bool isAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string SampleFolder::sampleFile() const
{
    if (unusable_)
        throw *unusable_;
    return kSampleFileName;
}

std::string userDataFolder(std::string_view application, const char* xdgDataHome, const char* home)
{
    std::string dataHome;
    if (isAbsolute(xdgDataHome))
        dataHome = xdgDataHome;
    else if (isAbsolute(home))
        dataHome = std::string(home) + "/.local/share";
    else if (!home)
        throw FileError(kNoFolder + "HOME is not set");
    else if (!*home)
        throw FileError(kNoFolder + "HOME is empty");
    else
        throw FileError(kNoFolder + "HOME '" + escapedText(home) + "' is not an absolute path");
    return dataHome + '/' + std::string(application);
}

SampleFolder enterSampleFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder is entered only once it exists, and one error code serves both steps, so the
    // report carries the first failure.
    if (!error)
        std::filesystem::current_path(folder, error);
    if (!error)
        return {};
    FileError unusable(kNoFolder + escapedText(folder) + " cannot be made or entered", std::nullopt, error.value());
    return SampleFolder(std::move(unusable.about(folder + '/' + kSampleFileName)));
}

}  // namespace hopfield
