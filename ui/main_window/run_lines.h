#pragma once

#include "model/associative_memory.h"

#include <QString>

// The step and result lines of the main window in the window's language.
// Untranslated they are the memory's own lines, character for character.
QString stepLine(const hopfield::AssociativeMemory& memory);
QString resultLine(const hopfield::AssociativeMemory& memory);
