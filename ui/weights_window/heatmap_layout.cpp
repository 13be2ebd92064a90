/*
 * Works out where the grid, the colour key and the readout go, from the room and the metrics
 * alone. The key's rows are settled first, because their height limits the cells; the pitch
 * follows, and then the rectangles from top to bottom, each placed from the one before.
 */
#include "ui/weights_window/heatmap_layout.h"

#include <algorithm>

namespace {

constexpr int kCells = 64;

// The last cell's closing grid line falls under the frame.
int gridLength(int pitch, int frame) { return kCells * pitch + 2 * frame - 1; }

// The largest pitch whose grid fits the length, perhaps none.
int pitchIn(int length, int frame) { return (length - 2 * frame + 1) / kCells; }

}  // namespace

HeatmapLayout heatmapLayout(const QSize& room, const HeatmapMetrics& metrics)
{
    const bool readoutBeside = room.width() >= metrics.legendWidth + 2 * metrics.gap + metrics.readoutWidth;
    const int keyRows = readoutBeside ? 1 : 2;
    // Counts the gaps that the rectangles below use, one above each key row and one under the
    // last, so a grid within cellsHeight keeps the whole within the room.
    const int keyHeight = keyRows * (metrics.gap + metrics.keyHeight) + metrics.gap;
    const int cellsWidth = room.width();
    const int cellsHeight = room.height() - keyHeight;

    HeatmapLayout layout;
    const QSize& largest = metrics.largestPitch;
    if (gridLength(largest.width(), metrics.frame) <= cellsWidth
        && gridLength(largest.height(), metrics.frame) <= cellsHeight) {
        layout.pitch = largest;
    } else {
        // With a frame of 2, cells' room of 1000 x 700 gives 997 / 64 = 15 and 697 / 64 = 10: the
        // side is 10 and the grid 643 square. Too little room gives 0 or less, and leastPitch
        // takes over.
        const int fitting = std::min(pitchIn(cellsWidth, metrics.frame), pitchIn(cellsHeight, metrics.frame));
        const int side = std::max(metrics.leastPitch, std::min({fitting, largest.width(), largest.height()}));
        layout.pitch = QSize(side, side);
    }
    layout.grid = QRect(0, 0, gridLength(layout.pitch.width(), metrics.frame),
                        gridLength(layout.pitch.height(), metrics.frame));

    const int width = std::max(room.width(), layout.grid.width());
    layout.legend
        = QRect(0, layout.grid.bottom() + 1 + metrics.gap, std::min(metrics.legendWidth, width), metrics.keyHeight);
    if (readoutBeside) {
        const int left = layout.legend.right() + 1 + 2 * metrics.gap;
        layout.readout = QRect(left, layout.legend.top(), width - left, metrics.keyHeight);
    } else {
        layout.readout = QRect(0, layout.legend.bottom() + 1 + metrics.gap, width, metrics.keyHeight);
    }
    layout.size = QSize(width, std::max(room.height(), layout.readout.bottom() + 1 + metrics.gap));
    return layout;
}
