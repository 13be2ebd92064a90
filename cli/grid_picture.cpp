/*
 * Prints planes of cells as text pictures on a stream, either one plane alone or the stored
 * samples next to each other. The characters come from pictureText and pictureRow; the code here
 * adds the captions, the gaps and the line ends that set the pictures in columns.
 */
#include "cli/grid_picture.h"

namespace hopfield::cli {
namespace {

// Shared by the caption line and the picture rows; the columns line up because both use the same
// gap.
constexpr const char* kPictureGap = "  ";

}  // namespace

void printPicture(std::ostream& out, const Plane& plane) { out << pictureText(plane); }

// The output has one caption line and then kSide picture lines. With eight samples of eight cells
// and seven gaps of two, a picture line is 8 * 8 + 7 * 2 = 78 characters wide.
void printSamplePictures(std::ostream& out, const AssociativeMemory& memory)
{
    // A caption such as "sample 1" is eight characters, exactly the width of a picture row, so it
    // needs no padding. This holds while the numbers have one digit. The gap goes before each
    // caption but the first, which leaves no blanks at the end of the line.
    for (int sample = 0; sample < kSamplePlanes; ++sample)
        out << (sample > 0 ? kPictureGap : "") << "sample " << sample + 1;
    out << '\n';
    // A stream is written line by line, so the row is the outer loop: row 0 of every sample goes
    // out before row 1 of the first.
    for (int row = 0; row < kSide; ++row) {
        for (int sample = 0; sample < kSamplePlanes; ++sample)
            out << (sample > 0 ? kPictureGap : "") << pictureRow(memory.sample(sample), row);
        out << '\n';
    }
}

}  // namespace hopfield::cli
