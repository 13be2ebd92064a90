#pragma once

#include "model/memory/associative_memory.h"

#include <QString>

#include <cstdint>

// The step and result lines of the main window in the window's language.
// Untranslated they are the memory's own lines, character for character.
QString stepLine(const hopfield::AssociativeMemory& memory);
QString resultLine(const hopfield::AssociativeMemory& memory);
// The line of an exact match at the given iteration, as long as the run's
// longest result line when it is 10.
QString exactMatchLine(std::int32_t iteration);
