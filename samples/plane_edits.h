#pragma once

#include "network/plane_store.h"

#include <cstdint>

namespace hopfield {

// What a grid's commands do to its drawing as a whole.
enum class PlaneEdit { Clear, Fill, Invert, ShiftUp, ShiftDown, ShiftLeft, ShiftRight };

Plane planeOf(std::int32_t value);

// Each cell negated as the grid shows it: a cell that is neither set nor
// clear shows clear (as a plane of zeros does at start), so it becomes set.
Plane invertedPlane(const Plane& plane);

// A shift wraps round, as a shifted pattern of the textbooks does: the row or
// column pushed off one edge comes back at the other, so the drawing keeps
// its set cells and a shift is undone by the opposite shift.
Plane shiftedPlane(const Plane& plane, int columns, int rows);

Plane editedPlane(const Plane& plane, PlaneEdit edit);

}  // namespace hopfield
