/*
 * Turns an error from loading a sample file into one message that says which file, and where known
 * which line, it is about. A FileLoadError is built from the original error: reportAbout words the
 * report and decides whether the file still has to be named, and located puts the position in
 * front. The loadingFrom template in the header is what makes this conversion around a load.
 */
#include "cli/file_location.h"

#include "model/text/report_text.h"

namespace hopfield::cli {
namespace {

std::string reportAbout(const std::string& fileName, const SampleFileError& error)
{
    // The report is the reworded text for the user; the test below compares the raw what()
    // instead, so it doesn't depend on how reportText words things.
    std::string report = reportText(error.what());
    // A file that can't be opened is recognised by its text: the error must have no line and must
    // read the same as cannotOpenFile gives for this very name. That report names the file
    // already, and a prefix would name it twice. The string_view makes this a comparison of
    // characters, where two plain char pointers would be compared by address; the temporary error
    // lives until the condition has been evaluated.
    if (!error.line() && error.what() == std::string_view(cannotOpenFile(fileName).what()))
        return report;
    // Any other error gets its place in front, with the line left out where the error has none:
    // "ss.txt:12: " or "ss.txt: ".
    return located(fileName, error.line(), report);
}

}  // namespace

std::string located(std::string_view fileName, std::optional<int> line, std::string_view message)
{
    std::string text(fileName);
    // Tests whether a line was given, not its value, so a line number of 0 would still be printed.
    if (line) {
        text += ':';
        text += std::to_string(*line);
    }
    text += ": ";
    text += message;
    return text;
}

// The whole message is composed before the base class is constructed, so what() returns the
// located text. The original error isn't kept: after this its line survives only as part of that
// text.
FileLoadError::FileLoadError(const std::string& fileName, const SampleFileError& error)
    : std::runtime_error(reportAbout(fileName, error))
{
}

}  // namespace hopfield::cli
