#pragma once

#include <QFont>

// The windows' sans-serif face at a size in pixels: Liberation Sans, which
// shares Arial's metrics, and DejaVu Sans for what it lacks.
QFont layoutFont(int pixelSize, bool bold = false);
