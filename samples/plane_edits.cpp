/*
 * Builds new planes and leaves the one passed in unchanged. editedPlane maps a command to the
 * function that does it; rows count downwards, so up is a shift of -1.
 */
#include "samples/plane_edits.h"

namespace hopfield {
namespace {

// The remainder of a negative number is not positive in C++, so kSide is added before the second
// remainder: with kSide 8, -1 gives -1, then 7, and stays 7.
int wrapped(int index) { return ((index % kSide) + kSide) % kSide; }

}  // namespace

Plane planeOf(std::int32_t value)
{
    Plane plane;
    for (auto& column : plane)
        column.fill(value);
    return plane;
}

Plane invertedPlane(const Plane& plane)
{
    Plane inverted;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            inverted[column][row] = plane[column][row] == kSet ? kClear : kSet;
    return inverted;
}

Plane shiftedPlane(const Plane& plane, int columns, int rows)
{
    Plane shifted;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            shifted[wrapped(column + columns)][wrapped(row + rows)] = plane[column][row];
    return shifted;
}

Plane editedPlane(const Plane& plane, PlaneEdit edit)
{
    switch (edit) {
    case PlaneEdit::Clear: return planeOf(kClear);
    case PlaneEdit::Fill: return planeOf(kSet);
    case PlaneEdit::Invert: return invertedPlane(plane);
    case PlaneEdit::ShiftUp: return shiftedPlane(plane, 0, -1);
    case PlaneEdit::ShiftDown: return shiftedPlane(plane, 0, 1);
    case PlaneEdit::ShiftLeft: return shiftedPlane(plane, -1, 0);
    case PlaneEdit::ShiftRight: return shiftedPlane(plane, 1, 0);
    }
    // Reached only by a value outside the enumerators.
    return plane;
}

}  // namespace hopfield
