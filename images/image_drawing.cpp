/*
 * Reduces an image file to a drawing of kSide by kSide cells, each set or clear. The file is
 * decoded within size limits, its pixels are averaged into one brightness per cell from 0 (black)
 * to 1 (white), and a threshold then decides each cell. Only the reading throws ImageError; the
 * greys do not depend on the threshold, so another one can be tried on them without decoding
 * again.
 */
#include "images/image_drawing.h"

#include <QImageReader>

#include <algorithm>
#include <string>

namespace hopfield {
namespace {

std::string messageOf(ImageError::Reason reason, const QString& fileName, int width, int height)
{
    std::string name = fileName.toStdString();
    switch (reason) {
    case ImageError::Reason::CannotOpen: return "Cannot open file " + name + ".";
    case ImageError::Reason::NotAnImage: return name + ": not an image that can be read (PNG, JPEG, BMP, GIF or SVG).";
    case ImageError::Reason::TooLarge:
        return name + ": the image is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than "
            + std::to_string(kMostImageSide) + " on a side.";
    case ImageError::Reason::Broken: return name + ": the image is damaged or cut short.";
    }
    // Reached only by a value outside the enumerators, as each case returns.
    return name;
}

}  // namespace

ImageError::ImageError(Reason reason, const QString& fileName, int width, int height)
    : std::runtime_error(messageOf(reason, fileName, width, height))
    , reason_(reason)
    , width_(width)
    , height_(height)
{
}

QImage readImageFile(const QString& fileName)
{
    // The limit is Qt's own, shared by all readers in the process, and has to be set before the
    // decoding below.
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QImageReader reader(fileName);
    // The file's own bytes say what it is, whatever its name.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        const bool missing
            = reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError;
        throw ImageError(missing ? ImageError::Reason::CannotOpen : ImageError::Reason::NotAnImage, fileName);
    }
    // Checked before decoding, so that an oversized image is refused without its pixels being
    // unpacked. A format that does not tell its size beforehand gives an invalid one and passes on
    // to the check after the read.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMostImageSide || size.height() > kMostImageSide))
        throw ImageError(ImageError::Reason::TooLarge, fileName, size.width(), size.height());
    QImage image = reader.read();
    if (image.isNull())
        throw ImageError(ImageError::Reason::Broken, fileName);
    if (image.width() > kMostImageSide || image.height() > kMostImageSide)
        throw ImageError(ImageError::Reason::TooLarge, fileName, image.width(), image.height());
    return image;
}

CellGreys cellGreys(const QImage& image)
{
    // One 32-bit value per pixel, as the QRgb cast below needs, with colours not multiplied by
    // alpha, since the sum weighs them itself. The image must not be null: a cell asks for at
    // least one pixel.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    CellGreys greys{};
    for (int column = 0; column < kSide; ++column) {
        // Each cell takes at least one pixel, so an image smaller than 8 x 8 repeats its pixels.
        const int left = column * width / kSide;
        // With 8 cells over 20 pixels, column 0 takes pixels 0 and 1, and column 1 takes 2 to 4;
        // each cell starts where the last ended. Over 5 pixels, columns 0 and 1 both take pixel 0.
        const int right = std::max(left + 1, (column + 1) * width / kSide);
        for (int row = 0; row < kSide; ++row) {
            const int top = row * height / kSide;
            const int bottom = std::max(top + 1, (row + 1) * height / kSide);
            double sum = 0;
            for (int y = top; y < bottom; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
                for (int x = left; x < right; ++x) {
                    const QRgb pixel = line[x];
                    const double alpha = qAlpha(pixel) / 255.0;
                    // Lays the pixel over white: a fully transparent one counts as 1 whatever its
                    // colour, and black at alpha 51 gives 0.8.
                    sum += alpha * qGray(pixel) / 255.0 + (1 - alpha);
                }
            }
            greys[column][row] = sum / ((right - left) * (bottom - top));
        }
    }
    return greys;
}

Plane drawingFromGreys(const CellGreys& greys, const ImageThreshold& threshold)
{
    Plane drawing;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row) {
            // Strictly below: a grey equal to the level counts as light.
            const bool dark = greys[column][row] < threshold.level;
            // Inverting swaps the two outcomes, so light cells are set and dark ones clear.
            drawing[column][row] = dark != threshold.invert ? kSet : kClear;
        }
    return drawing;
}

}  // namespace hopfield
