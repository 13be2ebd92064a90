#pragma once

#include "samples/sample_file.h"

#include <QByteArray>
#include <QPoint>

#include <vector>

// A drawing of a plus sign, which samples of the same drawing make a fixed point.
inline const std::vector<QPoint> kPlus = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {1, 3}, {2, 3}, {4, 3}, {5, 3}};

// Eight samples, each the plus sign.
inline QByteArray plusSamples()
{
    hopfield::SampleTexts texts = hopfield::clearedSampleTexts();
    for (hopfield::GridTexts& grid : texts)
        for (const QPoint& cell : kPlus)
            grid[cell.x()][cell.y()] = "1";
    return QByteArray::fromStdString(hopfield::formatSampleFile(texts));
}
