#pragma once

#include <QByteArray>
#include <QImage>

class PlotWidget;

// The plot as an image at twice its size on the screen, sharp in print.
QImage plotImage(const PlotWidget& plot);
QByteArray plotPng(const PlotWidget& plot);
// The same paint as vector graphics, its texts as SVG text, titled with the
// plot's name and described with its figures.
QByteArray plotSvg(const PlotWidget& plot);
