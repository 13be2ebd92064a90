#pragma once

#include "network/plane_store.h"

#include <QImage>
#include <QString>

#include <array>
#include <stdexcept>

namespace hopfield {

// The widest and tallest image read: a photograph of a camera fits, and a
// header that claims more is refused before anything is decoded.
inline constexpr int kMostImageSide = 10000;
// What decoding may allocate, in MiB: a 10000 x 10000 image of 32-bit pixels
// is some 400 MiB, more than a classroom laptop should give a picture.
inline constexpr int kImageAllocationLimitMiB = 256;

// An image file that cannot become a drawing.
class ImageError : public std::runtime_error {
public:
    enum class Reason { CannotOpen, NotAnImage, TooLarge, Broken };

    ImageError(Reason reason, const QString& fileName, int width = 0, int height = 0);

    Reason reason() const { return reason_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Reason reason_;
    int width_;
    int height_;
};

// How the grey of an image becomes set and clear cells.
struct ImageThreshold {
    // From 0 (black) to 1 (white): a cell whose mean grey is darker is dark.
    double level = 0.5;
    // Light cells are set instead of dark ones.
    bool invert = false;
};

// The image in the file, decoded by Qt's readers (PNG, JPEG, BMP, GIF, SVG
// and whatever else is installed), its size checked from its header first.
// Throws ImageError.
QImage readImageFile(const QString& fileName);

// The image's mean grey over each of the 8 x 8 cells it is divided into,
// from 0 (black) to 1 (white); transparent pixels count as white paper.
using CellGreys = std::array<std::array<double, kSide>, kSide>;
CellGreys cellGreys(const QImage& image);

// Each cell set where its grey is darker than the level (or, inverted, not).
Plane drawingFromGreys(const CellGreys& greys, const ImageThreshold& threshold);

}  // namespace hopfield
