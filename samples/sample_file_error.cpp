#include "samples/sample_file_error.h"

#include "samples/windows1251.h"

namespace hopfield {

SampleFileError listIndexOutOfBounds(int index)
{
    return SampleFileError("List index out of bounds (" + std::to_string(index) + ")");
}

SampleFileError notAValidInteger(std::string_view cellText, int line)
{
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in "'" + text.
    std::string message(1, '\'');
    message += cellTextForMessage(cellText);
    message += "' is not a valid integer value";
    return SampleFileError(message, line).quoting(cellText);
}

std::string shortenedText(std::string_view text, std::string (*show)(std::string_view))
{
    // Long enough for any number, short enough for one line of a report.
    constexpr std::size_t kShownEnds = 30;
    if (text.size() <= 2 * kShownEnds + 1)
        return show(text);
    return show(text.substr(0, kShownEnds)) + "…" + show(text.substr(text.size() - kShownEnds));
}

// Cut before decoding: every byte is one character.
std::string cellTextForMessage(std::string_view cellText) { return shortenedText(cellText, windows1251ToUtf8); }

}  // namespace hopfield
