#pragma once

#include <QRect>
#include <QSize>

// The lengths the heatmap is laid out with, in pixels at the size its window
// is shown at.
struct HeatmapMetrics {
    // A cell with its closing grid line where the room allows: the numbers' cell.
    QSize largestPitch;
    // Below this a cell is lost to the eye; the window scrolls instead.
    int leastPitch = 1;
    // The grid's frame on each side.
    int frame = 0;
    // Between the grid and the key, between the key's parts and under them.
    int gap = 0;
    int keyHeight = 0;
    int legendWidth = 0;
    // The least width in which the readout's lines, wrapped, fit the key's height.
    int readoutWidth = 0;
};

// Where the heatmap's parts stand in the window's room, the grid at the
// top-left and the key under it.
struct HeatmapLayout {
    // A column's and a row's width, each cell with its closing grid line.
    QSize pitch;
    QRect grid;
    QRect legend;
    QRect readout;
    // All of it: the room, or more where even the least cells do not fit it.
    QSize size;
};

// The largest cells whose grid and key fit the room: the numbers' cells
// where all of them fit, otherwise square ones no larger, and never smaller
// than the least. The readout stands beside the colour key where its lines
// fit there, else under it.
HeatmapLayout heatmapLayout(const QSize& room, const HeatmapMetrics& metrics);
