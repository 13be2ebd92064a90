#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A picture to keep: its size, its name and the figures it shows in words,
// and how it paints itself on any painter, a screen's, an image's or an SVG
// file's.
struct Picture {
    QSize size;
    QString title;
    QString description;
    std::function<void(QPainter&)> paint;
};

// The picture as an image at twice its size, sharp in print.
QImage pictureImage(const Picture& picture);
QByteArray picturePng(const Picture& picture);
// The same paint as vector graphics, its texts as SVG text, with the
// picture's title and description.
QByteArray pictureSvg(const Picture& picture);

// An SVG file for the suffix "svg", a PNG file otherwise, replaced whole;
// returns what went wrong, or an empty text.
QString savePicture(const Picture& picture, const QString& path, const QString& suffix);

// "Сохранить как…" for a picture: a PNG or SVG file chosen in a dialog, or,
// where the picture's figures are given as CSV text, a table of them.
void savePictureThroughDialog(QWidget* parent, const Picture& picture, const QString& figuresCsv = QString());
