/*
 * Draws planes as text, one character per cell, for single pictures and for the samples side by
 * side. The printers build on pictureRow, which builds on cellCharacter.
 */
#include "cli/grid_picture.h"

namespace hopfield::cli {
namespace {

constexpr const char* kPictureGap = "  ";

}  // namespace

char cellCharacter(std::int32_t value)
{
    if (value == kSet)
        return kSetCharacter;
    if (value == kClear)
        return kClearCharacter;
    return kOtherCharacter;
}

std::string pictureRow(const Plane& plane, int row)
{
    std::string line;
    // A plane is indexed column first, so the row stays fixed while the column runs.
    for (int column = 0; column < kSide; ++column)
        line += cellCharacter(plane[column][row]);
    return line;
}

void printPicture(std::ostream& out, const Plane& plane)
{
    for (int row = 0; row < kSide; ++row)
        out << pictureRow(plane, row) << '\n';
}

void printSamplePictures(std::ostream& out, const AssociativeMemory& memory)
{
    // A caption such as "sample 1" has eight characters, the width of a picture, so captions and
    // pictures line up without padding.
    for (int sample = 0; sample < kSamplePlanes; ++sample)
        out << (sample > 0 ? kPictureGap : "") << "sample " << sample + 1;
    out << '\n';
    for (int row = 0; row < kSide; ++row) {
        for (int sample = 0; sample < kSamplePlanes; ++sample)
            out << (sample > 0 ? kPictureGap : "") << pictureRow(memory.sample(sample), row);
        out << '\n';
    }
}

}  // namespace hopfield::cli
