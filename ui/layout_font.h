#pragma once

#include <QFont>

// The windows' sans-serif face: Liberation Sans, which shares Arial's
// metrics, and DejaVu Sans for what it lacks.
QFont inLayoutFace(QFont font);

// That face at a size in pixels.
QFont layoutFont(int pixelSize, bool bold = false);
