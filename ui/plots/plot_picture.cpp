/*
 * Turns a picture's paint function into PNG or SVG bytes and hands them to the export code. Both
 * formats run the same function, one on an enlarged image, the other on an SVG generator. The
 * suffix from the dialog decides whether those bytes or the CSV text are written.
 */
#include "ui/plots/plot_picture.h"

#include "ui/export/save_dialog.h"
#include "ui/export/saved_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr qreal kImageScale = 2;

}  // namespace

QImage pictureImage(const Picture& picture)
{
    // RGB32 has no transparency and nothing fills the image here, so paint must cover its whole
    // area itself.
    QImage image(picture.size * kImageScale, QImage::Format_RGB32);
    // Keeps paint in the picture's own coordinates: a 300 by 200 picture fills 600 by 400 pixels.
    image.setDevicePixelRatio(kImageScale);
    QPainter painter(&image);
    picture.paint(painter);
    return image;
}

QByteArray picturePng(const Picture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pictureImage(picture).save(&buffer, "PNG");
    return bytes;
}

QByteArray pictureSvg(const Picture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(0, 0), picture.size));
    generator.setTitle(picture.title);
    generator.setDescription(picture.description);
    QPainter painter(&generator);
    picture.paint(painter);
    // The generator completes its document when painting ends, so this must come before bytes is
    // returned.
    painter.end();
    return bytes;
}

QString savePicture(const Picture& picture, const QString& path, const QString& suffix)
{
    return saveExport(path, suffix == QLatin1String("svg") ? pictureSvg(picture) : picturePng(picture));
}

void savePictureThroughDialog(QWidget* parent, const Picture& picture, const QString& figuresCsv)
{
    QStringList filters = {QCoreApplication::translate("PlotPicture", "Рисунок PNG (*.png)"),
                           QCoreApplication::translate("PlotPicture", "Рисунок SVG (*.svg)")};
    if (!figuresCsv.isEmpty())
        filters.append(QCoreApplication::translate("PlotPicture", "Таблица CSV (*.csv)"));
    saveThroughDialog(parent, picture.title, filters,
                      [&picture, &figuresCsv](const QString& path, const QString& suffix) {
                          // CSV is picked out first, as savePicture would write a PNG for that
                          // suffix.
                          return suffix == QLatin1String("csv") ? saveExport(path, figuresCsv.toUtf8())
                                                                : savePicture(picture, path, suffix);
                      });
}
