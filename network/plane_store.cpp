/*
 * Holds the plane operations that walk over cells: thresholding into a drawing, filling, and
 * counting equal cells.
 */
#include "network/plane_store.h"

#include "network/vector_clones.h"

namespace hopfield {

Plane asDrawing(const Plane& pattern)
{
    Plane drawing;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            drawing[column][row] = pattern[column][row] == kSet ? kSet : kClear;
    return drawing;
}

void PlaneStore::fill(int plane, std::int32_t value)
{
    for (auto& column : planes_[plane])
        column.fill(value);
}

HOPFIELD_VECTOR_CLONES int PlaneStore::countEqualCells(int a, int b) const
{
    int equal = 0;
    // Each comparison adds 0 or 1 without an early exit, which keeps the loop free of branches;
    // identical planes give 64.
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            equal += planes_[a][column][row] == planes_[b][column][row];
    return equal;
}

}  // namespace hopfield
