/*
 * Checks how an image becomes a drawing on the grid: readImageFile loads it, cellGreys averages
 * the pixels under each cell, and drawingFromGreys compares those means with a threshold. Images
 * are painted in memory with known cell values, and many are saved to a temporary folder first so
 * that the file reader takes part. Damaged and oversized files are put together byte by byte, and
 * each must be refused with its own reason and message.
 */
#include "images/image_drawing.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <string>

namespace hopfield {
namespace {

using testing_support::TemporaryFolder;
using testing_support::writeFile;

std::string pngOf(const QImage& image)
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string saved(const TemporaryFolder& folder, const char* name, const std::string& content)
{
    writeFile(folder.file(name), content);
    return folder.file(name);
}

// The standard CRC-32 of PNG chunks, bit by bit.
std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed and
        // would flip the upper 24 bits too.
        crc ^= static_cast<unsigned char>(byte);
        // For each bit, 0U - (crc & 1U) is all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value)
{
    // Most significant byte first, as PNG wants it: 10001 is 0x2711 and gives the bytes 00 00 27
    // 11.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A PNG signature and a well-formed header chunk claiming width x height
// grey pixels, then an empty data chunk: a few bytes that would decode to
// gigabytes.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    // The explicit lengths matter: the five bytes that end the header contain zeros, and a string
    // built from the bare literal would stop at the first one. With two four-byte sizes the header
    // data comes to 13 bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8)
        + chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x00\x00\x00\x00", 5))
        + chunk("IDAT", "");
}

Plane drawingOf(const QImage& image, ImageThreshold threshold = {})
{
    return drawingFromGreys(cellGreys(image), threshold);
}

// Set where the cell's column is below `columns`.
Plane leftColumnsSet(int columns)
{
    // Planes are indexed by column first, then row, so filling one entry sets a whole column.
    Plane plane;
    for (int column = 0; column < kSide; ++column)
        plane[column].fill(column < columns ? kSet : kClear);
    return plane;
}

// A gradient from black at the left to white at the right, 80 pixels wide:
// column c of the cells has the mean grey (c + 0.5) / 8 of the pixels under it.
QImage gradient()
{
    // Each of the 8 x 8 cells covers 10 x 5 pixels, and the greys run from 0 at x = 0 to 255 at x
    // = 79.
    QImage image(80, 40, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 79, x * 255 / 79, x * 255 / 79));
    return image;
}

TEST(ImageDrawing, AGradientDividesAtTheLevelAndInverts)
{
    const QImage image = gradient();
    const CellGreys greys = cellGreys(image);
    for (int column = 0; column < kSide; ++column) {
        // The mean of x * 255 / 79 (rounded down) over the cell's ten pixels, by hand.
        double sum = 0;
        for (int x = column * 10; x < column * 10 + 10; ++x) {
            const int grey = x * 255 / 79;  // as the pixel holds it, a whole number
            sum += grey / 255.0;
        }
        // Row 3 stands for the others, since the gradient does not change from top to bottom.
        EXPECT_NEAR(greys[column][3], sum / 10, 1e-9) << column;
    }
    // Cells darker than the level are set. The means of columns 3 and 4 are about 0.44 and 0.56,
    // so the default level divides between them; at 0.3 the division falls between columns 1 and
    // 2, at about 0.18 and 0.31.
    EXPECT_EQ(drawingOf(image), leftColumnsSet(4));
    EXPECT_EQ(drawingOf(image, {0.3, false}), leftColumnsSet(2));
    // Inverting swaps set and clear in each cell, which negation does because the two values are
    // opposites.
    Plane lightSet = leftColumnsSet(4);
    for (auto& column : lightSet)
        for (auto& cell : column)
            cell = -cell;
    EXPECT_EQ(drawingOf(image, {0.5, true}), lightSet);
    // The ends of the range: no mean lies below 0, so nothing is set, and at 1 even the lightest
    // column, at about 0.94, still is.
    EXPECT_EQ(drawingOf(image, {0, false}), leftColumnsSet(0));
    EXPECT_EQ(drawingOf(image, {1, false}), leftColumnsSet(8));
}

TEST(ImageDrawing, ACheckerboardFarLargerThanTheGridKeepsItsSquares)
{
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row)
            if ((column + row) % 2 == 0)
                painter.fillRect(column * 100, row * 100, 100, 100, Qt::black);
    // The painter has to let go of the image before it is saved.
    painter.end();
    TemporaryFolder folder;

    const Plane drawing = drawingOf(readImageFile(QString::fromStdString(saved(folder, "board.png", pngOf(image)))));

    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(drawing[column][row], (column + row) % 2 == 0 ? kSet : kClear) << column << ", " << row;
}

// Transparent pixels are the paper: a black shape on nothing is the shape.
TEST(ImageDrawing, TransparentPixelsCountAsWhite)
{
    // Two pixels a side for each cell, so the four black pixel columns below fill two columns of
    // cells.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 255));
    // Black at a quarter opacity over white is light grey.
    image.setPixel(15, 0, qRgba(0, 0, 0, 64));
    TemporaryFolder folder;

    const QImage read = readImageFile(QString::fromStdString(saved(folder, "shape.png", pngOf(image))));

    EXPECT_EQ(drawingOf(read), leftColumnsSet(2));
    // The top right cell has three transparent pixels, which count as 1, and one of alpha 64,
    // which counts as 1 - 64/255, about 0.75. Their mean is about 0.94.
    EXPECT_NEAR(cellGreys(read)[7][0], (3 + (1 - 64 / 255.0)) / 4, 1e-9);
}

// An image smaller than the grid repeats its pixels over the cells.
TEST(ImageDrawing, AnImageSmallerThanTheGridIsStretched)
{
    // Each of the two pixels has to cover four columns and all eight rows.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    EXPECT_EQ(drawingOf(image), leftColumnsSet(4));
}

TEST(ImageDrawing, RefusesWhatIsNoImageOfReasonableSize)
{
    TemporaryFolder folder;
    const std::string png = pngOf(gradient());
    struct Refused {
        const char* name;
        std::string content;
        ImageError::Reason reason;
        std::string message;
    };
    // Half a PNG still has its signature and header, so it counts as damaged and not as some other
    // kind of file. The two oversized ones hold no pixel data, so decoding them could not succeed
    // and the size must be judged from the header. 10001 x 1 has few pixels in total, which shows
    // that the limit is on each side and not on the area.
    const Refused cases[] = {
        {"truncated.png", png.substr(0, png.size() / 2), ImageError::Reason::Broken,
         "the image is damaged or cut short."},
        {"text.png", "hello, not an image\n", ImageError::Reason::NotAnImage,
         "not an image that can be read (PNG, JPEG, BMP, GIF or SVG)."},
        {"empty.png", "", ImageError::Reason::NotAnImage,
         "not an image that can be read (PNG, JPEG, BMP, GIF or SVG)."},
        {"huge.png", pngHeaderOnly(20000, 20000), ImageError::Reason::TooLarge,
         "the image is 20000 x 20000 pixels, more than 10000 on a side."},
        {"wide.png", pngHeaderOnly(10001, 1), ImageError::Reason::TooLarge,
         "the image is 10001 x 1 pixels, more than 10000 on a side."},
    };
    for (const Refused& refused : cases) {
        const std::string name = saved(folder, refused.name, refused.content);
        try {
            readImageFile(QString::fromStdString(name));
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << refused.name << " was read";
        } catch (const ImageError& error) {
            EXPECT_EQ(error.reason(), refused.reason) << refused.name;
            EXPECT_EQ(error.what(), name + ": " + refused.message);
        }
    }
    try {
        readImageFile(QString::fromStdString(folder.file("missing.png")));
        ADD_FAILURE() << "a missing file was read";
    } catch (const ImageError& error) {
        // A missing file has its own reason, and its message names the file inside the sentence,
        // not as a prefix.
        EXPECT_EQ(error.reason(), ImageError::Reason::CannotOpen);
        EXPECT_EQ(error.what(), "Cannot open file " + folder.file("missing.png") + ".");
    }
}

TEST(ImageDrawing, ReadsTheFormatsThatTeachersHave)
{
    TemporaryFolder folder;
    const QImage image = gradient();
    for (const char* format : {"png", "jpg", "bmp"}) {
        const QString name = QString::fromStdString(folder.file(std::string("gradient.") + format));
        // Nothing can be read back if the save failed, so the test stops here.
        ASSERT_TRUE(image.save(name, format)) << format;
        // JPEG changes the greys a little, so the drawings are compared and not the greys; the
        // columns beside the level are about 0.06 away from it.
        EXPECT_EQ(drawingOf(readImageFile(name)), leftColumnsSet(4)) << format;
    }
    // Qt reads GIF but writes none: one black pixel, written out by hand.
    const std::string gif = saved(folder, "black.gif",
                                  std::string("GIF87a\x01\x00\x01\x00\x80\x00\x00"
                                              "\x00\x00\x00\xff\xff\xff"
                                              ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                                              "\x02\x02\x44\x01\x00;",
                                              35));
    // The single black pixel is stretched over the whole grid, so all eight columns are set.
    EXPECT_EQ(drawingOf(readImageFile(QString::fromStdString(gif))), leftColumnsSet(8));
    const std::string svg = saved(folder, "half.svg",
                                  "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='80'>"
                                  "<rect x='0' y='0' width='30' height='80' fill='black'/></svg>");
    // The black part is 30 of 80 units wide, which is three of the eight columns; the rest of the
    // picture is unpainted and counts as white.
    EXPECT_EQ(drawingOf(readImageFile(QString::fromStdString(svg))), leftColumnsSet(3));
}

}  // namespace
}  // namespace hopfield
