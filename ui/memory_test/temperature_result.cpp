/*
 * Turns a measured curve into text: a header row with one row of strings for each temperature, and
 * a note naming the settings behind them. A table not yet measured and a filled one take their
 * headers from the same function, so their columns agree.
 */
#include "ui/memory_test/temperature_result.h"

#include "ui/recall_words.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Three decimals, as the command line prints the overlaps.
QString overlapText(double overlap) { return QString::number(overlap, 'f', 3); }

}  // namespace

QStringList temperatureHeaders()
{
    return {QStringLiteral("T"), QCoreApplication::translate("temperature_result", "перекрытие m"),
            QCoreApplication::translate("temperature_result", "m, 95 %: от"),
            QCoreApplication::translate("temperature_result", "m, 95 %: до")};
}

TableCells temperatureCells(const TemperatureResult& result)
{
    TableCells cells{temperatureHeaders()};
    // The shortest form that reads back as the same double keeps T as it was typed: 0.1 stays 0.1,
    // not 0.100.
    for (const hopfield::TemperaturePoint& point : result.points)
        cells << QStringList{QString::number(point.temperature, 'g', QLocale::FloatingPointShortest),
                             overlapText(point.overlap.mean), overlapText(point.overlap.low),
                             overlapText(point.overlap.high)};
    return cells;
}

QString temperatureNote(const TemperatureResult& result)
{
    // Samples are counted from 0 in the settings and from 1 for the reader, so sample 0 reads as
    // 1.
    return QCoreApplication::translate("temperature_result",
                                       "Перекрытие m с образцом %1 при температурах T; обновление: стохастическое, "
                                       "нейроны по одному в случайном порядке; проходов S: %2; запусков R: %3; "
                                       "зерно: %4")
               .arg(result.settings.sample + 1)
               .arg(result.settings.sweeps)
               .arg(result.settings.runs)
               .arg(result.settings.seed)
        + QLatin1Char('\n') + recall_words::trainingWords(result.training, result.threshold);
}
