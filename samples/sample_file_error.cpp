#include "samples/sample_file_error.h"

#include "samples/windows1251.h"

namespace hopfield {

SampleFileError listIndexOutOfBounds(int index)
{
    return SampleFileError("List index out of bounds (" + std::to_string(index) + ")");
}

SampleFileError notAValidInteger(std::string_view cellText, int line)
{
    return SampleFileError("'" + cellTextForMessage(cellText) + "' is not a valid integer value", line)
        .quoting(cellText);
}

std::string cellTextForMessage(std::string_view cellText)
{
    // Long enough for any number, short enough for one line of a report.
    constexpr std::size_t kShownEnds = 30;
    // Cut before decoding: every byte is one character.
    if (cellText.size() <= 2 * kShownEnds + 1)
        return windows1251ToUtf8(cellText);
    return windows1251ToUtf8(cellText.substr(0, kShownEnds)) + "…"
        + windows1251ToUtf8(cellText.substr(cellText.size() - kShownEnds));
}

}  // namespace hopfield
