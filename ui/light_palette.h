#pragma once

#include <QPalette>

// The classic light colours that the windows' layout is drawn for: light grey
// faces, white fields, black texts. Both windows pin it, so that the fixed
// maroon and black texts and the white and maroon cells keep their contrast
// on a dark desktop theme too.
QPalette lightPalette();
