/*
 * Checks decimalTicks by its labels and values: for a range it must give ticks at a round step
 * from the first value to the last or just past it, labelled with the decimals that step needs.
 */
#include "ui/plots/plot_axes.h"

#include <QTest>

// Where the ticks of an axis of real values stand and what they read.
class PlotAxesTest : public QObject {
    Q_OBJECT

private slots:
    void decimalTicksCoverTheRangeInRoundSteps_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<QStringList>("labels");
        // The default temperatures, up to the step past 1.5; 0.6 would read
        // 0.6000000000000001 unrounded.
        QTest::newRow("temperatures") << 0.0 << 1.5
                                      << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6"};
        // The range ends on a step of 0.5, so no tick is added beyond it, unlike 1.5 above, which
        // runs on to 1.6.
        QTest::newRow("overlaps") << -1.0 << 1.0 << QStringList{"-1.0", "-0.5", "0.0", "0.5", "1.0"};
        QTest::newRow("the hottest") << 0.0 << 1000.0 << QStringList{"0", "200", "400", "600", "800", "1000"};
        QTest::newRow("the coldest") << 0.0 << 0.001
                                     << QStringList{"0.0000", "0.0002", "0.0004", "0.0006", "0.0008", "0.0010"};
        // In doubles 0.7 / 0.1 falls just under 7, so a step count cut down to a whole number
        // would lose the last tick.
        QTest::newRow("tenths") << 0.0 << 0.7 << QStringList{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"};
    }

    void decimalTicksCoverTheRangeInRoundSteps()
    {
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(QStringList, labels);
        const QList<PlotTick> ticks = decimalTicks(first, last);
        QStringList read;
        for (const PlotTick& tick : ticks) {
            read << tick.label;
            // Reading the label back catches one written with too few decimals for its value.
            QCOMPARE(tick.label.toDouble(), tick.value);
        }
        QCOMPARE(read, labels);
    }
};

QTEST_MAIN(PlotAxesTest)
#include "plot_axes_test.moc"
