#pragma once

#include "model/memory/associative_memory.h"
#include "network/plane_store.h"
#include "samples/picture_text.h"

#include <ostream>

namespace hopfield::cli {

// Eight lines, row 0 first.
void printPicture(std::ostream& out, const Plane& plane);

// The eight samples side by side under their numbers 1 to 8, as the window
// lines them up and numbers them.
void printSamplePictures(std::ostream& out, const AssociativeMemory& memory);

}  // namespace hopfield::cli
