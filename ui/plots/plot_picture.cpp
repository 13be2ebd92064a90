#include "ui/plots/plot_picture.h"

#include "ui/plots/plot_widget.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr qreal kImageScale = 2;

}  // namespace

QImage plotImage(const PlotWidget& plot)
{
    QImage image(plot.size() * kImageScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kImageScale);
    QPainter painter(&image);
    plot.paintPlot(painter);
    return image;
}

QByteArray plotPng(const PlotWidget& plot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    plotImage(plot).save(&buffer, "PNG");
    return bytes;
}

QByteArray plotSvg(const PlotWidget& plot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(plot.size());
    generator.setViewBox(plot.rect());
    generator.setTitle(plot.accessibleName());
    generator.setDescription(plot.accessibleDescription());
    QPainter painter(&generator);
    plot.paintPlot(painter);
    painter.end();
    return bytes;
}
